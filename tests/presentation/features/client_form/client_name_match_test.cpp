#include "presentation/features/client_form/client_name_match.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

namespace hm {
namespace {

Client named(const QString& id, const QString& name) {
    Client client;
    client.id = id;
    client.name = name;
    return client;
}

QStringList namesOf(const QList<Client>& clients) {
    QStringList names;
    for (const Client& client : clients) names << client.name;
    return names;
}

TEST(ClientNameMatchTest, NormaliseKeepsLettersOfEveryScriptAndDigits) {
    const struct {
        const char* text;
        const char* normal;
    } cases[] = {
        {"  SMITH Ltd.  ", "smith ltd"},
        {"O'Brien & Sons, Inc", "o brien sons inc"},
        {"José  Conceição\tObras", "josé conceição obras"},
        {"Unit 42-B", "unit 42 b"},
        {"...", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClientNameMatch::normalizeName(QString::fromUtf8(c.text)), QString::fromUtf8(c.normal))
            << c.text;
}

TEST(ClientNameMatchTest, ScoreTakesTheFirstTestThatHolds) {
    const struct {
        const char *candidate, *query;
        int score;
    } cases[] = {
        {"smith", "smith", 0},          {"smith ltd", "smith", 1}, {"jo smith co", "smith", 2},
        {"smith", "smith building", 3}, {"jones", "smith", 4},     {"mith", "smith", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClientNameMatch::matchScore(QString::fromUtf8(c.candidate), QString::fromUtf8(c.query)),
                  c.score)
            << c.candidate << " / " << c.query;
}

TEST(ClientNameMatchTest, CandidatesComeBestFirstWithTiesByName) {
    const QList<Client> clients{named("1", "SMITH Ltd."), named("2", "Smith"),      named("3", "Jo Smith Co"),
                                named("4", "Jones"),      named("5", "smith & co"), named("6", "...")};
    EXPECT_EQ(namesOf(ClientNameMatch::candidates(clients, QStringLiteral(" smith "))),
              (QStringList{"Smith", "smith & co", "SMITH Ltd.", "Jo Smith Co"}));
    // The query containing the client's name still counts, with the weakest score.
    EXPECT_EQ(namesOf(ClientNameMatch::candidates(clients, QStringLiteral("Smith Building Supply"))),
              (QStringList{"Smith"}));
    // The client being edited never warns about itself.
    EXPECT_EQ(namesOf(ClientNameMatch::candidates(clients, QStringLiteral("smith"), QStringLiteral("2"))),
              (QStringList{"smith & co", "SMITH Ltd.", "Jo Smith Co"}));
}

TEST(ClientNameMatchTest, NamesShorterThanTwoCharactersMatchNothing) {
    const QList<Client> clients{named("1", "A"), named("2", "Ab")};
    EXPECT_TRUE(ClientNameMatch::candidates(clients, QStringLiteral("a")).isEmpty());
    EXPECT_TRUE(ClientNameMatch::candidates(clients, QStringLiteral("!!")).isEmpty());
    EXPECT_EQ(namesOf(ClientNameMatch::candidates(clients, QStringLiteral("ab"))), (QStringList{"Ab", "A"}));
}

}  // namespace
}  // namespace hm
