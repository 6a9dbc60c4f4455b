#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "core/utils/contact_links.h"
#include "data/json/json.h"
#include "data/repositories/connected_calendar_state.h"
#include "data/state/crm/crm_state_fixture.h"
#include "presentation/features/calendar/layout/google_event_links.h"
#include "presentation/features/calendar/state/google_calendar_actions.h"
#include "presentation/features/calendar/widgets/google_calendar_selector_dialog.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

ScheduledActivity linkedActivity(const QString& id, const char* eventMap) {
    return ScheduledActivity::fromJson(Json::parse(QStringLiteral(R"({"id": "%1", "company_id": "co1", )"
                                                                  R"("google_event_map": %2})")
                                                       .arg(id, QString::fromLatin1(eventMap))
                                                       .toStdString()));
}

GoogleCalendarEvent googleEvent(const QString& id, std::optional<QString> link) {
    GoogleCalendarEvent event;
    event.id = id;
    event.htmlLink = std::move(link);
    return event;
}

TEST(GoogleEventLinks, AnEventSyncedFromAnActivityShowsOnceAsThatActivityWithItsLink) {
    const QList<ScheduledActivity> activities{
        linkedActivity("a", R"({"u1": {"event_id": "e1"}, "u2": {"event_id": "e2"}})"),
        linkedActivity("b", R"({"u1": {"event_id": "e3"}})"), linkedActivity("c", "null")};
    const QList<GoogleCalendarEvent> events{googleEvent("e1", std::nullopt),
                                            googleEvent("e2", QStringLiteral("https://cal.example/e2")),
                                            googleEvent("e3", QString()), googleEvent("e4", std::nullopt)};
    const auto day = google_event_links::dedupe(activities, events);
    ASSERT_EQ(day.activities.size(), 3);
    // The first linked id with a link gives the badge; an empty link gives none, yet the event is hidden.
    EXPECT_EQ(day.activities[0].googleHtmlLink, QStringLiteral("https://cal.example/e2"));
    EXPECT_FALSE(day.activities[1].googleHtmlLink);
    EXPECT_FALSE(day.activities[2].googleHtmlLink);
    ASSERT_EQ(day.events.size(), 1);
    EXPECT_EQ(day.events[0].id, "e4");
}

TEST(GoogleEventLinks, CalendarColoursReadSixDigitsOpaqueAndEightAsAlphaFirst) {
    const struct {
        const char* text;
        QRgb color;
    } cases[] = {
        {"#0b8043", 0xFF0B8043}, {"0b8043", 0xFF0B8043},  {"80FF0000", 0x80FF0000}, {"#4285f4", 0xFF4285F4},
        {"blue", 0xFF4285F4},    {"#GG0000", 0xFF4285F4}, {"##0b8043", 0xFF0B8043},
    };
    for (const auto& c : cases)
        EXPECT_EQ(google_event_links::calendarColor(QString::fromLatin1(c.text)), c.color) << c.text;
}

class GoogleCalendarTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (!backend || IsSkipped()) return;
        contact_links::setUrlLauncher({[](const QUrl&) { return true; },
                                       [this](const QUrl& url) {
                                           opened << url.toString();
                                           return true;
                                       }});
        backend->on("GET", "/api/v1/google-calendar/status",
                    Answer::json(QJsonObject{
                        {"connected", true},
                        {"accounts", QJsonArray{QJsonObject{{"id", "g1"}, {"email", "ana@example.test"}}}}}));
        backend->on("GET", "/api/v1/google-calendar/calendars", Answer::json(accountsAnswer()));
        backend->on("PUT", "/api/v1/google-calendar/calendars", Answer::json(QJsonObject{{"success", true}}));
        backend->on("DELETE", "/api/v1/google-calendar/disconnect",
                    Answer::json(QJsonObject{{"success", true}}));
    }
    void TearDown() override {
        contact_links::setUrlLauncher({});
        test::CrmStateTest::TearDown();
    }

    static QJsonObject accountsAnswer() {
        auto calendar = [](const char* id, bool primary) {
            return QJsonObject{
                {"id", id}, {"summary", id}, {"primary", primary}, {"background_color", "#0b8043"}};
        };
        return QJsonObject{
            {"accounts", QJsonArray{QJsonObject{{"account_id", "g1"},
                                                {"calendars", QJsonArray{calendar("ana@work", true),
                                                                         calendar("holidays", false)}},
                                                {"selected", QJsonArray{"ana@work"}}},
                                    QJsonObject{{"account_id", "g2"},
                                                {"calendars", QJsonArray{calendar("ana@home", true)}},
                                                {"selected", QJsonArray{"ana@home"}}}}}};
    }

    QStringList sent(const QByteArray& method, const QString& path) const {
        QStringList out;
        for (const auto& request : backend->requestsTo(method, path))
            out << QString::fromUtf8(request.body) + request.queryValue("company_id");
        return out;
    }

    QStringList opened;
};

TEST_F(GoogleCalendarTest, ConnectingOpensOnlyAWebAuthorisationAddress) {
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://accounts.example/o/auth?x=1", true},
        {"http://accounts.example/auth", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"hollowmere://settings", false},
    };
    for (const auto& c : cases) {
        opened.clear();
        backend->on("GET", "/api/v1/google-calendar/auth-url",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"url", c.address}}}}));
        const auto result = test::runTask(google_calendar_actions::connect(*container));
        ASSERT_TRUE(result.value) << c.address;
        EXPECT_EQ(result.value->success(), c.opens) << c.address;
        EXPECT_EQ(opened, c.opens ? QStringList{QString::fromLatin1(c.address)} : QStringList()) << c.address;
        EXPECT_EQ(lastTo("GET", "/api/v1/google-calendar/auth-url").queryValue("company_id"), "co1");
    }
    backend->on("GET", "/api/v1/google-calendar/auth-url",
                Answer::json(QJsonObject{{"message", "nope"}}, 500));
    opened.clear();
    const auto failed = test::runTask(google_calendar_actions::connect(*container));
    ASSERT_TRUE(failed.value);
    EXPECT_FALSE(failed.value->success());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(GoogleCalendarTest, DisconnectingKeepsTheEventsInGoogleAndReadsTheStatusAgain) {
    EXPECT_TRUE(settled(googleCalendarStatusProvider()).value().connected);
    const int statusReads = requestCount("GET", "/api/v1/google-calendar/status");
    const auto result = test::runTask(google_calendar_actions::disconnect(*container));
    ASSERT_TRUE(result.value);
    EXPECT_TRUE(result.value->success());
    EXPECT_EQ(sent("DELETE", "/api/v1/google-calendar/disconnect"),
              QStringList{R"({"company_id":"co1","remove_events":false})"});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return requestCount("GET", "/api/v1/google-calendar/status") > statusReads; }, 3000));

    // A refused disconnect leaves the status as it was.
    backend->on("DELETE", "/api/v1/google-calendar/disconnect", Answer::json(QJsonObject{}, 500));
    settled(googleCalendarStatusProvider());
    const int before = requestCount("GET", "/api/v1/google-calendar/status");
    const auto refused = test::runTask(google_calendar_actions::disconnect(*container));
    EXPECT_FALSE(refused.value->success());
    QTest::qWait(100);
    EXPECT_EQ(requestCount("GET", "/api/v1/google-calendar/status"), before);
}

TEST_F(GoogleCalendarTest, TheSelectorStartsFromTheShownCalendarsAndSavesEachAccountInTurn) {
    GoogleCalendarSelectorDialog dialog(*container, nullptr);
    dialog.show();
    QCheckBox* work = nullptr;
    ASSERT_TRUE(test::waitUntil(
        [&] { return (work = dialog.findChild<QCheckBox*>(QStringLiteral("googleCalendar:ana@work"))); },
        5000));
    EXPECT_TRUE(work->isChecked());
    EXPECT_FALSE(dialog.findChild<QCheckBox*>(QStringLiteral("googleCalendar:holidays"))->isChecked());
    EXPECT_EQ(dialog.chosen(), (QSet<QString>{"ana@work", "ana@home"}));
    dialog.findChild<QCheckBox*>(QStringLiteral("googleCalendar:holidays"))->setChecked(true);
    work->setChecked(false);

    // The accounts reloading while the dialog is open keep the user's ticks.
    container->invalidate(googleCalendarsProvider());
    QTest::qWait(200);
    EXPECT_EQ(dialog.chosen(), (QSet<QString>{"holidays", "ana@home"}));

    dialog.saveButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return !dialog.isVisible(); }, 5000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(sent("PUT", "/api/v1/google-calendar/calendars"),
              (QStringList{R"({"account_id":"g1","calendars":["holidays"],"company_id":"co1"})",
                           R"({"account_id":"g2","calendars":["ana@home"],"company_id":"co1"})"}));
}

TEST_F(GoogleCalendarTest, AFailedSaveKeepsTheDialogOpenAndReloadsOnlyWhenAnAccountWasSaved) {
    const struct {
        const char* failing;  // the account whose save is refused
        int puts;
        bool reloads;
    } cases[] = {{"g1", 1, false}, {"g2", 2, true}};
    for (const auto& c : cases) {
        const QString failing = QString::fromLatin1(c.failing);
        backend->on("PUT", "/api/v1/google-calendar/calendars",
                    [failing](const test::RecordedRequest& request) {
                        return request.body.contains(failing.toUtf8())
                                   ? Answer::json(QJsonObject{{"message", "no"}}, 500)
                                   : Answer::json(QJsonObject{{"success", true}});
                    });
        GoogleCalendarSelectorDialog dialog(*container, nullptr);
        dialog.show();
        ASSERT_TRUE(test::waitUntil(
            [&] {
                return dialog.findChild<QCheckBox*>(QStringLiteral("googleCalendar:ana@work")) != nullptr;
            },
            5000));
        const int puts = requestCount("PUT", "/api/v1/google-calendar/calendars");
        const int reads = requestCount("GET", "/api/v1/google-calendar/calendars");
        dialog.saveButton()->click();
        ASSERT_TRUE(test::waitUntil([&] { return dialog.saveButton()->isEnabled(); }, 5000)) << c.failing;
        EXPECT_TRUE(dialog.isVisible()) << c.failing;
        EXPECT_EQ(requestCount("PUT", "/api/v1/google-calendar/calendars") - puts, c.puts) << c.failing;
        QTest::qWait(150);
        EXPECT_EQ(requestCount("GET", "/api/v1/google-calendar/calendars") > reads, c.reloads) << c.failing;
    }
}

}  // namespace
}  // namespace hm
