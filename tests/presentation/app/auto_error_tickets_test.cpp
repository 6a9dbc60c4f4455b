#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

#include "core/log/debug_console.h"
#include "core/storage/preferences.h"
#include "data/json/json.h"
#include "presentation/app/auto_error_tickets.h"
#include "support/qstring_printer.h"
#include "support/temp_app_support.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

UnexpectedErrorContext failure(const QString& method, const QString& path, int status) {
    UnexpectedErrorContext c;
    c.method = method;
    c.path = path;
    c.statusCode = status;
    return c;
}

class AutoErrorTicketsTest : public ::testing::Test {
protected:
    std::unique_ptr<AutoErrorTickets> make(bool failSend = false) {
        auto tickets =
            std::make_unique<AutoErrorTickets>([this, failSend](AutoErrorTicket t) -> QCoro::Task<void> {
                sent.push_back(t);
                if (failSend) throw std::runtime_error("offline");
                co_return;
            });
        tickets->setClock([this] { return now; });
        return tickets;
    }
    test::TempAppSupport support;
    std::vector<AutoErrorTicket> sent;
    QDateTime now = QDateTime(QDate(2026, 5, 4), QTime(10, 0));
};

TEST_F(AutoErrorTicketsTest, ThreeFailuresMakeOneGroupedTicketAndInfrastructureErrorsNone) {
    auto tickets = make();
    tickets->report(failure("POST", "/invoices", 500));
    tickets->report(failure("GET", "/clients", 500));
    tickets->report(failure("GET", "/clients", 503));  // the gateway, not the application
    tickets->report(failure("PUT", "/projects/4", 502));
    tickets->report(failure("GET", "/quotes", 501));
    tickets->report(failure("POST", "/invoices", 500));  // already queued
    EXPECT_EQ(tickets->waiting(), 3);
    tickets->flush();
    ASSERT_EQ(sent.size(), 1u);
    const AutoErrorTicket& t = sent.front();
    EXPECT_EQ(t.subject, "[Auto] 3 errors detected");
    EXPECT_EQ(t.priority, "urgent");
    EXPECT_TRUE(
        t.description.startsWith("## 3 Automatic Errors Detected\n\n### Error 1: POST /invoices (500)"));
    EXPECT_EQ(t.description.count("\n---\n"), 3);  // two separators and the closing line
    EXPECT_TRUE(t.description.contains("### Error 3: GET /quotes (501)"));
    const QJsonObject context = QJsonDocument::fromJson(t.appContext.toUtf8()).object();
    EXPECT_EQ(context.value("error_count").toInt(), 3);
    EXPECT_TRUE(context.value("auto_reported").toBool());
    EXPECT_EQ(t.actualBehavior, "3 errors detected in the session");
}

TEST_F(AutoErrorTicketsTest, ReportedRequestsStayQuietForADayAcrossRestarts) {
    {
        auto tickets = make();
        tickets->report(failure("POST", "/invoices", 500));
        tickets->flush();
    }
    auto restarted = make();
    restarted->loadReportedKeys();
    restarted->report(failure("POST", "/invoices", 500));
    EXPECT_EQ(restarted->waiting(), 0);

    now = now.addSecs(AutoErrorTickets::kRememberSecs + 1);
    auto later = make();
    later->loadReportedKeys();
    later->report(failure("POST", "/invoices", 500));
    EXPECT_EQ(later->waiting(), 1);
}

TEST_F(AutoErrorTicketsTest, AFailedSendLeavesTheRequestsFreeToBeReportedAgain) {
    auto tickets = make(true);
    tickets->report(failure("POST", "/invoices", 500));
    tickets->flush();
    ASSERT_TRUE(test::waitUntil([&] { return !tickets->isReported("POST:/invoices:500"); }));
    auto restarted = make();
    restarted->loadReportedKeys();
    EXPECT_FALSE(restarted->isReported("POST:/invoices:500"));
}

TEST_F(AutoErrorTicketsTest, SecretsAreRedactedAndLongBodiesCut) {
    UnexpectedErrorContext c = failure("POST", "/companies", 500);
    c.requestData = Json::parse(R"({"password": "x", "company_name": "Acme", "notes": "call back",
                                    "owner": {"api_key": "k", "items": [{"card_number": "4242"}]}})");
    c.responseData = Json(std::string(4500, 'e'));
    c.message = QStringLiteral("Internal Server Error");
    const QString content = AutoErrorTickets::buildErrorContent(c);
    EXPECT_TRUE(
        content.contains("{password: [REDACTED], company_name: [REDACTED], notes: call back, "
                         "owner: {api_key: [REDACTED], items: [{card_number: [REDACTED]}]}}"));
    EXPECT_TRUE(content.contains(QString(3000, 'e') + "\n... [truncated]\n```"));
    EXPECT_FALSE(content.contains(QString(3001, 'e')));
    EXPECT_TRUE(content.endsWith("### Error Message\nInternal Server Error\n"));

    UnexpectedErrorContext token = failure("GET", "/auth/user", 500);
    token.responseData = Json::parse(R"({"token": "abc", "user": {"name": "Ana"}})");
    EXPECT_FALSE(AutoErrorTickets::buildErrorContent(token).contains("abc"));
}

QString storedKeys() {
    return Preferences::instance()->value(QString::fromLatin1(AutoErrorTickets::kStoreKey)).toString();
}

TEST_F(AutoErrorTicketsTest, AnInvitationTokenStaysOutOfTheLogTheStoredKeyAndTheTicket) {
    QStringList lines;
    const DebugConsole::Sink previous =
        DebugConsole::setSink([&lines](const QString& line) { lines << line; });
    auto tickets = make();
    tickets->report(failure("POST", "/invitations/Hq7-xK2p9/accept", 500));
    tickets->flush();
    DebugConsole::setSink(previous);

    EXPECT_EQ(lines, QStringList{"[AutoTicket] Queuing error: POST /invitations/***/accept → 500"});
    EXPECT_TRUE(storedKeys().contains("POST:/invitations/***/accept:500"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].subject, "[Auto] POST /invitations/***/accept → 500");
    EXPECT_TRUE(sent[0].description.contains("- **Endpoint:** /invitations/***/accept\n"));
    for (const QString& text : {storedKeys(), sent[0].subject, sent[0].description, sent[0].appContext})
        EXPECT_FALSE(text.contains("Hq7-xK2p9")) << text.toStdString();
}

TEST_F(AutoErrorTicketsTest, AKeyStoredWithItsSecretIsMaskedOnTheNextStart) {
    Preferences::instance()->setValue(
        QString::fromLatin1(AutoErrorTickets::kStoreKey),
        QStringLiteral(R"({"POST:/invitations/Hq7-xK2p9/accept:500":"%1","GET:/clients:500":"%1"})")
            .arg(now.toString(Qt::ISODateWithMs)));
    auto tickets = make();
    tickets->loadReportedKeys();
    EXPECT_TRUE(tickets->isReported("POST:/invitations/***/accept:500"));
    EXPECT_TRUE(tickets->isReported("GET:/clients:500"));
    EXPECT_FALSE(storedKeys().contains("Hq7-xK2p9"));
    EXPECT_TRUE(storedKeys().contains("POST:/invitations/***/accept:500"));
}

TEST_F(AutoErrorTicketsTest, ALongSingleSubjectIsCutTo255) {
    const AutoErrorTicket t =
        AutoErrorTickets::ticketFor({failure("GET", "/" + QString(300, 'p'), 500)}, now);
    EXPECT_EQ(t.subject.size(), 255);
    EXPECT_TRUE(t.subject.endsWith("..."));
    EXPECT_TRUE(t.description.startsWith("## Automatic Error Detected\n\n### Request\n- **Method:** GET"));
    EXPECT_EQ(t.actualBehavior, "Server returned 500");
}

}  // namespace
}  // namespace hm
