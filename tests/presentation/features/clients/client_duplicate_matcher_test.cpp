#include <gtest/gtest.h>

#include "presentation/features/clients/client_duplicate_matcher.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

Client candidate(const QString& id, const QString& name) {
    Client c;
    c.id = id;
    c.name = name;
    return c;
}

TEST(ClientDuplicateMatcher, NormalisesAndOrdersByScoreThenName) {
    const struct {
        const char* name;
        const char* normalized;
    } names[] = {
        {"  O'Brien & Sons ", "o brien sons"},
        {"José--Álvarez", "josé álvarez"},
        {"ACME\tCorp.", "acme corp"},
        {"!!!", ""},
    };
    for (const auto& n : names)
        EXPECT_EQ(ClientDuplicateMatcher::normalize(QString::fromUtf8(n.name)),
                  QString::fromUtf8(n.normalized));

    const QList<Client> candidates{candidate("1", "John Smith"),  candidate("2", "Jo"),
                                   candidate("3", "Bojo"),        candidate("4", "Ann Jones"),
                                   candidate("5", "obrien sons"), candidate("6", "J"),
                                   candidate("7", "Another Jo")};
    QStringList ids;
    for (const Client& c : ClientDuplicateMatcher::find(candidates, QStringLiteral("Jo"))) ids << c.id;
    // equal (0), starts with (1), contains (2, ties by name); "J" is contained in the query (3).
    EXPECT_EQ(ids, (QStringList{"2", "1", "4", "7", "3", "6"}));
    EXPECT_TRUE(ClientDuplicateMatcher::find(candidates, QStringLiteral("J")).isEmpty());
    EXPECT_TRUE(
        ClientDuplicateMatcher::find({candidate("8", "O'Brien & Sons")}, QStringLiteral("obrien sons"))
            .isEmpty());
    EXPECT_EQ(ClientDuplicateMatcher::find({candidate("8", "O'Brien & Sons")}, QStringLiteral("o brien sons"))
                  .size(),
              1);
    EXPECT_TRUE(
        ClientDuplicateMatcher::find(candidates, QStringLiteral("Jo"), QStringLiteral("2")).constFirst().id ==
        "1");
}

}  // namespace
}  // namespace hm
