// Runs the demo backend program as the README starts it and talks to it over HTTP.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>

#include "support/http_fetch.h"

namespace hm::test {
namespace {

QString demoProgram() {
    const QString dir = qEnvironmentVariableIsSet("HM_BIN_DIR") ? qEnvironmentVariable("HM_BIN_DIR")
                                                                : QCoreApplication::applicationDirPath();
    return dir + QStringLiteral("/hm_demo_backend");
}

QJsonObject jsonOf(const HttpResult& result) {
    return QJsonDocument::fromJson(result.body).object();
}

class DemoBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(demoProgram())) GTEST_SKIP() << "hm_demo_backend is not built";
        process.start(demoProgram(), {QStringLiteral("--port"), QStringLiteral("0")});
        ASSERT_TRUE(process.waitForStarted(5000));
        // The first line names the address: "Demo backend listening on http://127.0.0.1:<port>/api/v1".
        while (!process.canReadLine())
            ASSERT_TRUE(process.waitForReadyRead(5000)) << process.readAllStandardError().data();
        const QString line = QString::fromUtf8(process.readLine()).trimmed();
        api = line.section(u' ', -1);
        ASSERT_TRUE(api.startsWith("http://127.0.0.1:")) << line.toStdString();
    }

    void TearDown() override {
        if (process.state() == QProcess::NotRunning) return;
        process.kill();
        process.waitForFinished(3000);
    }

    HttpResult call(const QByteArray& method, const QString& path, const QByteArray& body = {},
                    const QByteArray& contentType = "application/json") {
        HttpCall outgoing{.method = method, .url = api + path, .body = body};
        outgoing.headers.emplaceBack("Content-Type", contentType);
        if (!token.isEmpty()) outgoing.headers.emplaceBack("Authorization", "Bearer " + token);
        return httpFetch(network, outgoing);
    }

    void signIn() {
        const HttpResult result =
            call("POST", "/auth/login",
                 R"({"email":"Demo@Hollowmere.test","password":"demo1234","platform":"windows"})");
        ASSERT_EQ(result.status, 200) << result.body.data();
        token = jsonOf(result).value("token").toString().toUtf8();
        ASSERT_FALSE(token.isEmpty());
    }

    QProcess process;
    QNetworkAccessManager network;
    QString api;
    QByteArray token;
};

TEST(DemoBackendHost, RefusesAnythingButLoopback) {
    if (!QFileInfo::exists(demoProgram())) GTEST_SKIP() << "hm_demo_backend is not built";
    for (const QString& host : {QStringLiteral("0.0.0.0"), QStringLiteral("192.168.1.20"),
                                QStringLiteral("::"), QStringLiteral("example.test")}) {
        SCOPED_TRACE(host.toStdString());
        QProcess process;
        process.start(demoProgram(), {"--port", "0", "--host", host});
        ASSERT_TRUE(process.waitForFinished(5000));
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_TRUE(process.readAllStandardError().contains("loopback only"));
    }
}

TEST_F(DemoBackendTest, SignInGuardsEveryEndpointButHealth) {
    EXPECT_EQ(call("GET", "/system/health").status, 200);
    EXPECT_EQ(call("GET", "/clients").status, 401);
    EXPECT_EQ(call("GET", "/auth/user").status, 401);

    const HttpResult wrong =
        call("POST", "/auth/login", R"({"email":"demo@hollowmere.test","password":"demo12345"})");
    EXPECT_EQ(wrong.status, 401);
    EXPECT_EQ(jsonOf(wrong).value("message").toString(), "Invalid email or password.");
    const HttpResult missing = call("POST", "/auth/login", R"({"password":"demo1234"})");
    EXPECT_EQ(missing.status, 422);
    EXPECT_EQ(jsonOf(missing).value("errors").toObject().value("email").toArray().first().toString(),
              "The email field is required.");

    signIn();
    const HttpResult me = call("GET", "/auth/user");
    ASSERT_EQ(me.status, 200);
    const QJsonObject user = jsonOf(me).value("user").toObject();
    EXPECT_EQ(user.value("email").toString(), "demo@hollowmere.test");
    EXPECT_EQ(user.value("company").toObject().value("user_role").toString(), "owner");
    EXPECT_TRUE(jsonOf(me).value("settings").isObject());
    // Nothing of the stored credentials leaves the server.
    EXPECT_FALSE(me.body.contains("password"));
    EXPECT_FALSE(me.body.contains("pbkdf2"));

    EXPECT_EQ(call("POST", "/auth/logout").status, 200);
    EXPECT_EQ(call("GET", "/clients").status, 401);
}

TEST_F(DemoBackendTest, SettingsUpdateChangesOnlyTheKeysSent) {
    signIn();
    const QJsonObject before = jsonOf(call("GET", "/auth/settings")).value("settings").toObject();
    const HttpResult updated = call("PUT", "/auth/settings", R"({"theme":"dark"})");
    ASSERT_EQ(updated.status, 200);
    const QJsonObject after = jsonOf(call("GET", "/auth/settings")).value("settings").toObject();
    EXPECT_EQ(after.value("theme").toString(), "dark");
    EXPECT_EQ(after.value("currency"), before.value("currency"));
    EXPECT_EQ(after.size(), before.size());
}

TEST_F(DemoBackendTest, ListsPageAndSearch) {
    signIn();
    struct PageCase {
        QString query;
        int expectedCount;
        int currentPage;
        int lastPage;
        int perPage;
    };
    const QList<PageCase> cases{
        {"", 40, 1, 1, 50},
        {"?per_page=15&page=3", 10, 3, 3, 15},
        {"?per_page=15&page=9", 0, 9, 3, 15},
        {"?per_page=abc&page=-1", 40, 1, 1, 50},
    };
    for (const PageCase& page : cases) {
        SCOPED_TRACE(page.query.toStdString());
        const QJsonObject answer = jsonOf(call("GET", "/clients" + page.query));
        const QJsonObject meta = answer.value("meta").toObject();
        EXPECT_EQ(answer.value("data").toArray().size(), page.expectedCount);
        EXPECT_EQ(meta.value("current_page").toInt(), page.currentPage);
        EXPECT_EQ(meta.value("last_page").toInt(), page.lastPage);
        EXPECT_EQ(meta.value("per_page").toInt(), page.perPage);
        EXPECT_EQ(meta.value("total").toInt(), 40);
    }

    const QJsonObject found = jsonOf(call("GET", "/clients?search=%20souza%20"));
    ASSERT_EQ(found.value("data").toArray().size(), 1);
    EXPECT_EQ(found.value("data").toArray().first().toObject().value("name").toString(), "Ana Beatriz Souza");
    EXPECT_EQ(call("GET", "/unknown-things").status, 404);

    // A related record's id narrows the list; a filter the demo does not know is ignored.
    const QJsonArray linked =
        jsonOf(call("GET", "/clients?account_id=1&status=whatever")).value("data").toArray();
    ASSERT_EQ(linked.size(), 2);
    EXPECT_EQ(linked.at(0).toObject().value("id").toString(), "29");
    EXPECT_EQ(linked.at(1).toObject().value("id").toString(), "39");
}

TEST_F(DemoBackendTest, CreateUpdateAndDeleteLiveInMemory) {
    signIn();
    const HttpResult created =
        call("POST", "/clients", R"({"name":"Piscinas Azul Ltda","company_id":"99","id":"1"})");
    ASSERT_EQ(created.status, 201);
    const QJsonObject record = jsonOf(created).value("data").toObject();
    EXPECT_EQ(record.value("id").toString(), "41");
    EXPECT_EQ(record.value("company_id").toString(), "1");
    EXPECT_FALSE(record.value("created_at").toString().isEmpty());

    const HttpResult updated =
        call("PATCH", "/clients/41", R"({"phone":"(512) 555-0199","id":"7","company_id":"9"})");
    ASSERT_EQ(updated.status, 200);
    const QJsonObject changed = jsonOf(updated).value("data").toObject();
    EXPECT_EQ(changed.value("id").toString(), "41");
    EXPECT_EQ(changed.value("company_id").toString(), "1");
    EXPECT_EQ(changed.value("name").toString(), "Piscinas Azul Ltda");
    EXPECT_EQ(changed.value("phone").toString(), "(512) 555-0199");
    EXPECT_EQ(jsonOf(call("GET", "/clients/41")).value("data").toObject(), changed);

    EXPECT_EQ(call("PUT", "/clients/41", "not json").status, 422);
    EXPECT_EQ(call("DELETE", "/clients/41").status, 200);
    EXPECT_EQ(call("GET", "/clients/41").status, 404);
    EXPECT_EQ(call("DELETE", "/clients/41").status, 404);
    EXPECT_EQ(jsonOf(call("GET", "/clients")).value("meta").toObject().value("total").toInt(), 40);
}

TEST_F(DemoBackendTest, AJobSentAsFormFieldsIsStoredWithItsLists) {
    signIn();
    const QByteArray body =
        "--b0\r\nContent-Disposition: form-data; name=\"title\"\r\n\r\nKitchen island\r\n"
        "--b0\r\nContent-Disposition: form-data; name=\"client_id\"\r\n\r\n3\r\n"
        "--b0\r\nContent-Disposition: form-data; name=\"surcharge_override\"\r\n\r\n\r\n"
        "--b0\r\nContent-Disposition: form-data; name=\"site_contacts\"\r\n\r\n[{\"name\":\"Ana\"}]\r\n"
        "--b0\r\nContent-Disposition: form-data; name=\"project_type_ids[]\"\r\n\r\n5\r\n"
        "--b0\r\nContent-Disposition: form-data; name=\"project_type_ids[]\"\r\n\r\n8\r\n"
        "--b0\r\nContent-Disposition: form-data; name=\"files[]\"; filename=\"plan.pdf\"\r\n"
        "Content-Type: application/pdf\r\n\r\n%PDF-1.4\r\n--b0--\r\n";
    const HttpResult created = call("POST", "/projects", body, "multipart/form-data; boundary=b0");
    ASSERT_EQ(created.status, 201) << created.body.data();
    const QJsonObject record = jsonOf(created).value("data").toObject();
    EXPECT_EQ(record.value("title").toString(), "Kitchen island");
    EXPECT_EQ(record.value("client_id").toString(), "3");
    EXPECT_EQ(record.value("project_type_ids").toArray(), (QJsonArray{"5", "8"}));
    EXPECT_TRUE(record.value("surcharge_override").isNull());
    EXPECT_EQ(record.value("site_contacts").toArray().at(0).toObject().value("name").toString(), "Ana");
    EXPECT_FALSE(record.contains("files"));
}

}  // namespace
}  // namespace hm::test

namespace hm::test {
namespace {

// Every call that Today, the jobs and the client pages make on their first load is answered, in the shape
// those pages read ("data" holding an object or a list).
TEST_F(DemoBackendTest, AnswersThePagesFirstLoads) {
    signIn();
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    struct Case {
        QString path;
        bool list;
    };
    const QList<Case> cases{
        {"/dashboard/summary", false},
        {"/activities/calendar?start_date=" + today + "&end_date=" + today, false},
        {"/job-schedule", false},
        {"/time-entries/status", false},
        {"/messages/unread-count", false},
        {"/clients/filter-options", false},
        {"/clients/1/addresses", false},  // {"addresses": [...]}
        {"/clients/29/contacts", false},
        {"/client-reviews", true},
        {"/contracts?client_id=13", true},
        {"/payments?client_id=1", true},
        {"/orders?client_id=7", true},
        {"/companies/1/settings/calendar", false},
        {"/companies/1/settings/activity-colors", false},
        {"/companies/1/settings/job-workflow", false},
        {"/companies/1/onboarding/getting-started", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const HttpResult result = call("GET", c.path);
        ASSERT_EQ(result.status, 200) << result.body.data();
        const QJsonValue data = jsonOf(result).value("data");
        EXPECT_TRUE(c.list ? data.isArray() && !data.toArray().isEmpty() : data.isObject());
    }
    EXPECT_EQ(call("GET", "/quickbooks/status").status, 200);
    EXPECT_EQ(call("POST", "/sessions/start", "{}").status, 200);
    // Another company's settings stay closed.
    EXPECT_EQ(call("GET", "/companies/2/settings/calendar").status, 403);
}

// Today always has work, and the dashboard's figures come from the same records the lists show.
TEST_F(DemoBackendTest, TodayHasWorkAndTheFiguresAddUp) {
    signIn();
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QJsonObject calendar =
        jsonOf(call("GET", "/activities/calendar?start_date=" + today + "&end_date=" + today))
            .value("data")
            .toObject()
            .value("calendar")
            .toObject();
    ASSERT_EQ(calendar.keys(), QStringList{today});
    const qsizetype todays = calendar.value(today).toObject().value("activities").toArray().size();
    EXPECT_GE(todays, 3);
    const QJsonObject summary = jsonOf(call("GET", "/dashboard/summary")).value("data").toObject();
    EXPECT_EQ(summary.value("today_tasks_count").toInt(), todays);

    double paid = 0;
    for (const QJsonValue& payment : jsonOf(call("GET", "/payments?per_page=500")).value("data").toArray())
        paid += payment.toObject().value("amount").toDouble();
    EXPECT_NEAR(summary.value("payment_stats").toObject().value("total_completed").toDouble(), paid, 0.01);
}

// The invoice list's status selections keep only their invoices, and the figures add up with the lists.
TEST_F(DemoBackendTest, InvoiceSelectionsAndFiguresAddUpWithTheLists) {
    signIn();
    const auto invoicesFor = [this](const QString& query) {
        return jsonOf(call("GET", "/invoices?per_page=100&page=1" + query)).value("data").toArray();
    };
    const QJsonArray all = invoicesFor(QString());
    ASSERT_FALSE(all.isEmpty());
    for (const auto& [query, statuses] : std::vector<std::pair<QString, QStringList>>{
             {QStringLiteral("&overdue=1"), {QStringLiteral("overdue")}},
             {QStringLiteral("&unpaid=1"), {"sent", "partially_paid", "overdue"}},
             {QStringLiteral("&status=paid"), {QStringLiteral("paid")}},
         }) {
        const QJsonArray selected = invoicesFor(query);
        EXPECT_FALSE(selected.isEmpty()) << query.toStdString();
        for (const QJsonValue& invoice : selected)
            EXPECT_TRUE(statuses.contains(invoice.toObject().value("status").toString()))
                << query.toStdString();
    }
    const QJsonObject figures = jsonOf(call("GET", "/invoices/stats")).value("data").toObject();
    EXPECT_EQ(figures.value("total_invoices").toInt(), all.size());
    double paidTotal = 0;
    for (const QJsonValue& invoice : invoicesFor(QStringLiteral("&status=paid")))
        paidTotal += invoice.toObject().value("total").toDouble();
    EXPECT_NEAR(figures.value("by_status").toObject().value("paid").toObject().value("amount").toDouble(),
                paidTotal, 0.01);
    const QJsonObject payments = jsonOf(call("GET", "/payments/stats")).value("data").toObject();
    EXPECT_EQ(payments.value("total_payments").toInt(),
              jsonOf(call("GET", "/payments?per_page=500")).value("data").toArray().size());
}

// A client's own lists hold that client's records, a record added to one belongs to that client whatever
// the body says, and saved settings are there on the next read.
TEST_F(DemoBackendTest, AClientsListsAndSavedSettingsKeepTheirChanges) {
    signIn();
    const QJsonArray contacts =
        jsonOf(call("GET", "/clients/29/contacts")).value("data").toObject().value("contacts").toArray();
    for (const QJsonValue& contact : contacts)
        EXPECT_EQ(contact.toObject().value("client_id").toString(), "29");

    const HttpResult created =
        call("POST", "/clients/3/contacts", R"({"first_name": "Zoe", "client_id": "9"})");
    ASSERT_EQ(created.status, 201) << created.body.data();
    EXPECT_EQ(jsonOf(created).value("data").toObject().value("client_id").toString(), "3");
    const QJsonArray after =
        jsonOf(call("GET", "/clients/3/contacts")).value("data").toObject().value("contacts").toArray();
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const QJsonValue& contact) {
        return contact.toObject().value("first_name").toString() == "Zoe";
    }));
    EXPECT_EQ(call("GET", "/clients/999/contacts").status, 404);

    ASSERT_EQ(call("PUT", "/companies/1/settings/job-workflow", R"({"require_deposit": true})").status, 200);
    const QJsonObject workflow =
        jsonOf(call("GET", "/companies/1/settings/job-workflow")).value("data").toObject();
    EXPECT_TRUE(workflow.value("require_deposit").toBool());

    EXPECT_FALSE(
        jsonOf(call("GET", "/time-entries/status")).value("data").toObject().value("is_checked_in").toBool());
    ASSERT_EQ(call("POST", "/time-entries/check-in", "{}").status, 201);
    EXPECT_TRUE(
        jsonOf(call("GET", "/time-entries/status")).value("data").toObject().value("is_checked_in").toBool());
    EXPECT_EQ(call("POST", "/time-entries/check-in", "{}").status, 422);
    ASSERT_EQ(call("POST", "/time-entries/check-out", "{}").status, 200);
    EXPECT_FALSE(
        jsonOf(call("GET", "/time-entries/status")).value("data").toObject().value("is_checked_in").toBool());
}

// What a quote PDF reads: the PDF settings with a logo on a backend path, templates per kind of document,
// a holiday message dated from today, and the embedded files themselves.
TEST_F(DemoBackendTest, ServesWhatQuoteDocumentsEmbed) {
    signIn();
    const QJsonObject pdf = jsonOf(call("GET", "/companies/1/settings/quote-pdf")).value("data").toObject();
    const QString logo = pdf.value("pdf_logo_url").toString();
    ASSERT_TRUE(logo.startsWith("/api/v1/demo-files/")) << logo.toStdString();
    const HttpResult image = call("GET", logo.mid(QStringLiteral("/api/v1").size()));
    ASSERT_EQ(image.status, 200);
    EXPECT_TRUE(image.body.startsWith("\x89PNG"));
    EXPECT_EQ(call("GET", "/demo-files/missing.png").status, 404);

    const QJsonArray quotes =
        jsonOf(call("GET", "/companies/1/document-templates?doc_type=quote")).value("data").toArray();
    const QJsonArray invoices =
        jsonOf(call("GET", "/companies/1/document-templates?doc_type=invoice")).value("data").toArray();
    EXPECT_GE(quotes.size(), 2);
    EXPECT_EQ(invoices.size(), 1);
    for (const QJsonValue& entry : quotes) EXPECT_EQ(entry.toObject().value("doc_type").toString(), "quote");
    EXPECT_EQ(call("GET", "/companies/2/document-templates?doc_type=quote").status, 403);

    const QJsonArray holidays = jsonOf(call("GET", "/companies/1/settings/calendar"))
                                    .value("data")
                                    .toObject()
                                    .value("holidays")
                                    .toArray();
    ASSERT_FALSE(holidays.isEmpty());
    const QDate date = QDate::fromString(holidays.first().toObject().value("date").toString(), Qt::ISODate);
    EXPECT_EQ(QDate::currentDate().daysTo(date), 5);
}

// A move to a weekend is refused with a schedule warning until it is sent again with "force_schedule"; the
// calendar's other reads answer from the seed.
TEST_F(DemoBackendTest, CalendarMovesWarnUntilForcedAndTheCalendarReadsAnswer) {
    signIn();
    QDate saturday = QDate::currentDate();
    while (saturday.dayOfWeek() != 6) saturday = saturday.addDays(1);
    const QString day = saturday.toString(Qt::ISODate);
    const QByteArray move = QByteArray(R"({"scheduled_date": ")") + day.toUtf8() + R"(")";
    const HttpResult refused = call("POST", "/activities/20/reschedule", move + "}");
    ASSERT_EQ(refused.status, 422) << refused.body.data();
    EXPECT_TRUE(jsonOf(refused).value("calendar_warning").toBool());
    EXPECT_FALSE(jsonOf(refused).value("errors").toObject().value("schedule").toArray().isEmpty());
    const HttpResult moved = call("POST", "/activities/20/reschedule",
                                  move + R"(, "scheduled_time": "10:00", "force_schedule": true})");
    ASSERT_EQ(moved.status, 200) << moved.body.data();
    const QJsonObject activity = jsonOf(call("GET", "/activities/20")).value("data").toObject();
    EXPECT_EQ(activity.value("scheduled_date").toString().left(10), day);
    EXPECT_EQ(activity.value("scheduled_time").toString(), "10:00");

    for (const QString& path :
         {QStringLiteral("/company-activity-types"), QStringLiteral("/departments"),
          QStringLiteral("/companies/1/team/day-overrides"), QStringLiteral("/financial/transactions"),
          QStringLiteral("/activities/schedule?start_date=") + QDate::currentDate().toString(Qt::ISODate) +
              "&end_date=" + QDate::currentDate().addDays(6).toString(Qt::ISODate)})
        EXPECT_EQ(call("GET", path).status, 200) << path.toStdString();
}

// The time clock and time off: seeded entries fill the worker's lists, a break opens and closes on the open
// entry, and a decision on a time-off request sticks.
TEST_F(DemoBackendTest, TheTimeClockAndTimeOffAnswerInTheShapesTheScreensRead) {
    signIn();
    const QJsonArray entries =
        jsonOf(call("GET", "/time-entries?user_id=1&per_page=50&page=1")).value("data").toArray();
    ASSERT_FALSE(entries.isEmpty());
    const QString yesterday = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const QJsonValue& entry) {
        return entry.toObject().value("check_in_at").toString().startsWith(yesterday);
    }));
    const QJsonArray pending = jsonOf(call("GET", "/time-entries/pending-reviews")).value("data").toArray();
    // Two seeded shifts wait for review: the worker's own and a crew member's.
    ASSERT_EQ(pending.size(), 2);
    for (const QJsonValue& review : pending)
        EXPECT_EQ(review.toObject().value("review_status").toString(), "pending");
    EXPECT_TRUE(jsonOf(call("GET", "/time-entries/summary?from=" + yesterday + "&to=" + yesterday))
                    .value("data")
                    .toObject()
                    .value("summary")
                    .isArray());
    EXPECT_EQ(jsonOf(call("GET", "/time-entries/nearby-jobs")).value("data").toArray().size(), 3);

    EXPECT_EQ(call("POST", "/time-entries/start-break", "{}").status, 422) << "no open entry";
    ASSERT_EQ(call("POST", "/time-entries/check-in", "{}").status, 201);
    ASSERT_EQ(call("POST", "/time-entries/start-break", "{}").status, 200);
    EXPECT_TRUE(
        jsonOf(call("GET", "/time-entries/status")).value("data").toObject().value("is_on_break").toBool());
    ASSERT_EQ(call("POST", "/time-entries/end-break", "{}").status, 200);
    EXPECT_FALSE(
        jsonOf(call("GET", "/time-entries/status")).value("data").toObject().value("is_on_break").toBool());
    ASSERT_EQ(call("POST", "/time-entries/check-out", "{}").status, 200);

    const QJsonArray requests = jsonOf(call("GET", "/time-off")).value("data").toArray();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_TRUE(
        jsonOf(call("GET", "/time-off/balance")).value("data").toObject().contains("allowance_hours"));
    EXPECT_EQ(call("PATCH", "/time-off/1/decide", R"({"status": "maybe"})").status, 422);
    ASSERT_EQ(call("PATCH", "/time-off/1/decide", R"({"status": "approved"})").status, 200);
    EXPECT_EQ(jsonOf(call("GET", "/time-off/1")).value("data").toObject().value("status").toString(),
              "approved");
}

}  // namespace
}  // namespace hm::test
