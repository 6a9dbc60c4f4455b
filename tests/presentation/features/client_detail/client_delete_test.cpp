#include <QLabel>

#include "client_detail_fixture.h"
#include "core/state/provider_container.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

class ClientDeleteTest : public test::ClientDetailTest {};

// The page deletes exactly once per confirmed choice, and only a "keep the jobs" answer detaches them.
TEST_F(ClientDeleteTest, DetachOrArchiveDecidesTheDeleteRequest) {
    struct Case {
        const char* name;
        qint64 projects;
        std::optional<bool> confirmed;             // the archive question (no jobs)
        std::optional<ClientDeleteChoice> choice;  // the choice dialog (with jobs)
        bool deletes;
        QString query;
    };
    const std::vector<Case> cases{
        {"no jobs, confirmed", 0, true, std::nullopt, true, QString()},
        {"no jobs, declined", 0, false, std::nullopt, false, QString()},
        {"no jobs, dismissed", 0, std::nullopt, std::nullopt, false, QString()},
        {"jobs kept", 3, std::nullopt, ClientDeleteChoice::detachProjects, true,
         QStringLiteral("detach_projects=1")},
        {"jobs archived", 3, std::nullopt, ClientDeleteChoice::archiveProjects, true, QString()},
        {"choice cancelled", 3, std::nullopt, std::nullopt, false, QString()},
    };
    backend->on("GET", QStringLiteral("/api/v1/clients"), Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    backend->on("DELETE", QStringLiteral("/api/v1/clients/c1"), Answer::json(QJsonObject{{"success", true}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend->clearRequests();
        bool asked = false;
        bool chose = false;
        ClientStatusPrompts prompts;
        prompts.confirm = [&](const ConfirmationOptions&) {
            asked = true;
            return c.confirmed;
        };
        setClientStatusPrompts(prompts);
        ClientDeleteDialog::setAsker([&](const QStringList& ids, const QString& message) {
            chose = true;
            EXPECT_EQ(ids, QStringList{QStringLiteral("c1")});
            EXPECT_TRUE(message.contains(QString::number(c.projects)));
            return c.choice;
        });
        Client client;
        client.id = QStringLiteral("c1");
        client.projectsCount = c.projects;
        int left = 0;
        QCoro::waitFor(deleteClientFromPage(page.get(), *container, client, [&] { ++left; }));
        EXPECT_EQ(asked, c.projects == 0);
        EXPECT_EQ(chose, c.projects > 0);
        const QList<test::RecordedRequest> deletes =
            backend->requestsTo("DELETE", QStringLiteral("/api/v1/clients/c1"));
        ASSERT_EQ(deletes.size(), c.deletes ? 1 : 0);
        if (c.deletes) {
            EXPECT_EQ(test::decodedQuery(deletes.first()), c.query);
        }
        EXPECT_EQ(left, c.deletes ? 1 : 0);
    }
}

TEST_F(ClientDeleteTest, ARefusedDeleteKeepsThePageOpen) {
    backend->on("GET", QStringLiteral("/api/v1/clients"), Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    backend->on("DELETE", QStringLiteral("/api/v1/clients/c1"),
                Answer::json(QJsonObject{{"message", "Nope"}}, 422));
    ClientStatusPrompts prompts;
    prompts.confirm = [](const ConfirmationOptions&) { return std::optional<bool>(true); };
    setClientStatusPrompts(prompts);
    Client client;
    client.id = QStringLiteral("c1");
    int left = 0;
    QCoro::waitFor(deleteClientFromPage(page.get(), *container, client, [&] { ++left; }));
    EXPECT_EQ(backend->requestsTo("DELETE", QStringLiteral("/api/v1/clients/c1")).size(), 1);
    EXPECT_EQ(left, 0);
}

// Jobs tied to a bill-to account are kept by default once the list arrives; the list shows six lines.
TEST_F(ClientDeleteTest, TheDialogListsTheJobsAndKeepsAccountLinkedOnesByDefault) {
    QJsonArray projects;
    for (int i = 1; i <= 7; ++i) {
        QJsonObject extra{{"code", QStringLiteral("P-%1").arg(i)},
                          {"title", QStringLiteral("Kitchen %1").arg(i)}};
        if (i == 7) extra.insert("bill_to_account_id", "acc1");
        projects.append(test::record(QStringLiteral("p%1").arg(i), extra));
    }
    backend->on("GET", QStringLiteral("/api/v1/projects"), Answer::json(QJsonObject{{"data", projects}}));
    ClientDeleteDialog dialog(*container, {QStringLiteral("c1")}, QStringLiteral("Question"), std::nullopt,
                              page.get());
    EXPECT_EQ(dialog.choice(), ClientDeleteChoice::archiveProjects);
    ASSERT_TRUE(test::waitUntil([&] { return dialog.projects().size() == 7; }));
    EXPECT_EQ(dialog.choice(), ClientDeleteChoice::detachProjects);
    const auto request = backend->requestsTo("GET", QStringLiteral("/api/v1/projects")).first();
    EXPECT_EQ(request.queryValue(QStringLiteral("client_id")), QStringLiteral("c1"));
    EXPECT_EQ(request.queryValue(QStringLiteral("per_page")), QStringLiteral("50"));
    dialog.setVisible(true);
    int lines = 0;
    for (QLabel* label : dialog.findChildren<QLabel*>(QStringLiteral("DeleteDialogProjectLine"))) {
        if (label->isVisible()) ++lines;
    }
    EXPECT_EQ(lines, 6);
    auto* more = test::findByName<QLabel>(&dialog, QStringLiteral("DeleteDialogMoreProjects"));
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->text(), QStringLiteral("+1"));
}

TEST_F(ClientDeleteTest, AccountLinksOfAJob) {
    Project plain;
    EXPECT_FALSE(isAccountLinked(plain));
    Project account = plain;
    account.accountId = QStringLiteral("a1");
    EXPECT_TRUE(isAccountLinked(account));
    Project viaClient = plain;
    viaClient.client = Client();
    viaClient.client->accountId = QString();
    EXPECT_FALSE(isAccountLinked(viaClient));
    viaClient.client->accountId = QStringLiteral("a2");
    EXPECT_TRUE(isAccountLinked(viaClient));
}

}  // namespace
}  // namespace hm
