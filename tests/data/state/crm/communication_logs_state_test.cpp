#include "crm_state_fixture.h"

#include "data/state/crm/communication_logs_state.h"
#include "support/task_failure.h"

namespace hm {
namespace {

using test::Answer;

Answer logs(const QStringList& ids) {
    QJsonArray rows;
    for (const QString& id : ids)
        rows.append(QJsonObject{{"id", id},
                                {"recipient_email", "ann@example.com"},
                                {"type", "custom"},
                                {"status", "sent"},
                                {"created_at", "2026-03-01T10:00:00Z"}});
    return Answer::json(QJsonObject{{"data", rows}});
}

using CommunicationLogsTest = test::CrmStateTest;

TEST_F(CommunicationLogsTest, EachListAsksOnlyForItsOwnKeys) {
    backend->on("GET", "/api/v1/email-logs", logs({"e1"}));
    backend->on("GET", "/api/v1/sms-logs", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    const struct {
        const char* what;
        std::function<void()> load;
        QString path;
        QString query;
    } cases[] = {
        {"job", [&] { settled(projectEmailLogsProvider("j1")); }, "/api/v1/email-logs", "project_id=j1"},
        {"client", [&] { settled(clientEmailLogsProvider("c1")); }, "/api/v1/email-logs", "client_id=c1"},
        {"invoice mails", [&] { settled(invoiceEmailLogsProvider("i1")); }, "/api/v1/email-logs",
         "project_id=i1&type=invoice"},
        {"invoice texts", [&] { settled(invoiceSmsLogsProvider("i1")); }, "/api/v1/sms-logs",
         "project_id=i1&type=invoice"},
    };
    for (const auto& c : cases) {
        c.load();
        EXPECT_EQ(test::decodedQuery(lastTo("GET", c.path)), c.query) << c.what;
    }
}

TEST_F(CommunicationLogsTest, AnswerWithoutDataIsAnEmptyListNotAnError) {
    backend->on("GET", "/api/v1/clients/:id/audit-logs", Answer::json(QJsonObject{{"success", true}}));
    const auto value = settled(clientAuditLogsProvider("c1"));
    ASSERT_FALSE(value.hasError());
    EXPECT_TRUE(value.value().isEmpty());
    EXPECT_EQ(lastTo("GET", "/api/v1/clients/c1/audit-logs").queryValue("per_page"), "50");
}

TEST_F(CommunicationLogsTest, JobMailsStayCachedAfterTheScreenClosesUntilInvalidated) {
    backend->on("GET", "/api/v1/email-logs", logs({"e1", "e2"}));
    {
        auto subscription = container->listen(projectEmailLogsProvider("j1"), [](const auto&) {});
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !container->read(projectEmailLogsProvider("j1")).isLoading(); }));
    }
    QTest::qWait(20);  // a dropped-when-unwatched holder would go now
    auto again = container->listen(projectEmailLogsProvider("j1"), [](const auto&) {});
    EXPECT_EQ(container->read(projectEmailLogsProvider("j1")).value().size(), 2);
    EXPECT_EQ(requestCount("GET", "/api/v1/email-logs"), 1);

    container->invalidate(projectEmailLogsProvider("j1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/email-logs") == 2; }));
}

TEST_F(CommunicationLogsTest, ClientMailsAreDroppedWhenNobodyWatches) {
    backend->on("GET", "/api/v1/email-logs", logs({"e1"}));
    {
        auto subscription = container->listen(clientEmailLogsProvider("c1"), [](const auto&) {});
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !container->read(clientEmailLogsProvider("c1")).isLoading(); }));
    }
    QTest::qWait(20);
    auto again = container->listen(clientEmailLogsProvider("c1"), [](const auto&) {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/email-logs") == 2; }));
}

TEST_F(CommunicationLogsTest, ResendPublishesItsOutcomeAndFailsTheCallerWithTheSameError) {
    keep(emailLogProvider);  // the state is read between the calls, as a watching view would
    auto notifier = container->notifier(emailLogProvider);
    backend->on("POST", "/api/v1/email-logs/:id/resend", Answer::error(422, "Not resendable"));
    const std::exception_ptr failure = test::taskFailure(notifier->resend("e1"));
    ASSERT_TRUE(failure);
    EXPECT_TRUE(container->read(emailLogProvider).hasError());
    EXPECT_EQ(test::appFailure(failure)->message(), "Not resendable");

    backend->on("POST", "/api/v1/email-logs/:id/resend", Answer::empty());
    EXPECT_FALSE(test::taskFailure(notifier->resend("e1")));
    EXPECT_FALSE(container->read(emailLogProvider).hasError());
    EXPECT_TRUE(lastTo("POST", "/api/v1/email-logs/e1/resend").body.isEmpty());
}

}  // namespace
}  // namespace hm
