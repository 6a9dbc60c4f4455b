#include <gtest/gtest.h>

#include <QDir>

#include "core/utils/locale_id.h"
#include "data/state/crm/crm_state_fixture.h"
#include "l10n/app_localizations.h"
#include "presentation/features/calendar/screens/calendar_screen.h"
#include "presentation/features/calendar/widgets/activity_card.h"
#include "presentation/features/calendar/widgets/activity_quick_view_sheet.h"
#include "presentation/features/calendar/widgets/all_day_strip.h"
#include "presentation/features/calendar/widgets/calendar_person_sheet.h"
#include "presentation/features/calendar/widgets/calendar_week_view.h"
#include "presentation/features/calendar/widgets/google_calendar_selector_dialog.h"
#include "presentation/features/calendar/widgets/google_calendar_sheet.h"
#include "presentation/features/calendar/widgets/time_grid_canvas.h"
#include "support/fake_clock.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject shotActivity(const QString& id, int dayOffset, const QJsonValue& time, int minutes, int person,
                         const QString& type, const QString& client) {
    const QString day = QDate(2026, 12, 16).addDays(dayOffset).toString(Qt::ISODate);
    return QJsonObject{
        {"id", id},
        {"company_id", "co1"},
        {"type", type},
        {"status", "scheduled"},
        {"scheduled_date", day + "T00:00:00.000000Z"},
        {"scheduled_time", time},
        {"duration_minutes", minutes},
        {"address", "100 Oak Meadow Dr"},
        {"city", "Austin"},
        {"assigned_to", person},
        {"assigned_user", QJsonObject{{"id", QString::number(person)},
                                      {"name", person == 2 ? "Diego Almeida" : "Hannah Brooks"},
                                      {"email", "crew@example.test"}}},
        {"project",
         QJsonObject{{"id", "p" + id},
                     {"company_id", "co1"},
                     {"title", "Kitchen remodel"},
                     {"client", QJsonObject{{"id", "c" + id}, {"company_id", "co1"}, {"name", client}}}}}};
}

// Pictures of the calendar's pages at several widths, in English and Portuguese; only when
// HM_SCREENSHOT_DIR names a folder to write them to.
class CalendarScreenshots : public test::CrmStateTest {
protected:
    void SetUp() override {
        dir_ = QString::fromLocal8Bit(qgetenv("HM_SCREENSHOT_DIR"));
        if (dir_.isEmpty()) GTEST_SKIP() << "HM_SCREENSHOT_DIR not set";
        QDir().mkpath(dir_);
        CrmStateTest::SetUp();
        if (!backend || IsSkipped()) return;
        QJsonArray list{shotActivity("1", 0, "09:00", 90, 2, "install", "Ana Beatriz Souza"),
                        shotActivity("2", 0, "10:00", 60, 2, "repair", "James Whitaker"),
                        shotActivity("3", 0, "08:00", 240, 3, "measurement", "Lucas Ferreira"),
                        shotActivity("4", 0, QJsonValue::Null, 60, 3, "delivery", "Emily Carter"),
                        shotActivity("5", 1, "13:00", 120, 2, "inspection", "Rafael Oliveira"),
                        shotActivity("6", -1, "07:30", 60, 3, "estimate", "Sarah Mitchell"),
                        shotActivity("7", 2, "15:00", 45, 2, "appointment", "Olivia Bennett"),
                        shotActivity("8", 0, "09:30", 30, 3, "pickup", "João Pedro Martins")};
        QJsonObject days;
        for (const QJsonValue& value : list) {
            const QString day = value.toObject().value("scheduled_date").toString().left(10);
            QJsonArray dayList = days.value(day).toObject().value("activities").toArray();
            dayList.append(value);
            days.insert(day, QJsonObject{{"date", day}, {"activities", dayList}});
        }
        backend->on("GET", "/api/v1/activities/:id", Answer::json(QJsonObject{{"data", list.at(0)}}));
        backend->on("GET", "/api/v1/activities/calendar",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"calendar", days}}}}));
        backend->on("GET", "/api/v1/activities", Answer::json(QJsonObject{{"data", list}}));
        backend->on("GET", "/api/v1/activities/:id/internal-notes",
                    Answer::json(QJsonObject{
                        {"data", QJsonArray{QJsonObject{{"id", "n1"},
                                                        {"activity_id", "1"},
                                                        {"author_name", "Marina Costa"},
                                                        {"created_at", "2026-12-14T15:00:00Z"},
                                                        {"body", "Gate code 4411, dog in the yard."}}}}}));
        backend->on(
            "GET", "/api/v1/financial/transactions",
            Answer::json(QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "f1"},
                                                                     {"company_id", "co1"},
                                                                     {"type", "payable"},
                                                                     {"amount", 1234.5},
                                                                     {"description", "Tile supplier invoice"},
                                                                     {"due_date", "2026-12-16"}},
                                                         QJsonObject{{"id", "f2"},
                                                                     {"company_id", "co1"},
                                                                     {"type", "receivable"},
                                                                     {"amount", 4800},
                                                                     {"description", "Deposit – cabinets"},
                                                                     {"due_date", "2026-12-17"}}}}}));
        backend->on(
            "GET", "/api/v1/google-calendar/status",
            Answer::json(QJsonObject{
                {"connected", true},
                {"accounts", QJsonArray{QJsonObject{{"id", "g1"}, {"email", "ana.souza@gmail.example"}}}}}));
        backend->on("GET", "/api/v1/google-calendar/events",
                    Answer::json(QJsonObject{
                        {"data", QJsonObject{{"events",
                                              QJsonArray{QJsonObject{
                                                  {"id", "e1"},
                                                  {"title", "Dentist"},
                                                  {"start", "2026-12-17T11:00:00"},
                                                  {"end", "2026-12-17T12:00:00"},
                                                  {"html_link", "https://calendar.google.example/e1"}}}}}}}));
        backend->on(
            "GET", "/api/v1/google-calendar/calendars",
            Answer::json(QJsonObject{
                {"accounts", QJsonArray{QJsonObject{
                                 {"account_id", "g1"},
                                 {"calendars", QJsonArray{QJsonObject{{"id", "primary"},
                                                                      {"summary", "ana.souza@gmail.example"},
                                                                      {"primary", true}},
                                                          QJsonObject{{"id", "holidays"},
                                                                      {"summary", "Holidays"},
                                                                      {"description", "Public holidays"},
                                                                      {"background_color", "#0b8043"}}}},
                                 {"selected", QJsonArray{"primary"}}}}}}));
        backend->on(
            "GET", "/api/v1/companies/co1/team",
            Answer::json(QJsonObject{
                {"data", QJsonArray{QJsonObject{{"id", "m2"},
                                                {"user_id", "2"},
                                                {"company_id", "co1"},
                                                {"role", "owner"},
                                                {"user", QJsonObject{{"id", "2"},
                                                                     {"name", "Diego Almeida"},
                                                                     {"email", "diego@crew.example"}}}},
                                    QJsonObject{{"id", "m3"},
                                                {"user_id", "3"},
                                                {"company_id", "co1"},
                                                {"role", "member"},
                                                {"user", QJsonObject{{"id", "3"},
                                                                     {"name", "Hannah Brooks"},
                                                                     {"email", "hannah@crew.example"}}}}}}}));
    }
    void TearDown() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        CrmStateTest::TearDown();
    }
    void shoot(QWidget* widget, const QString& name) {
        QTest::qWait(400);
        test::grabToPng(widget, dir_ + QStringLiteral("/") + name + QStringLiteral(".png"));
    }

    QString dir_;
    test::FakeClock clock{QDateTime(QDate(2026, 12, 16), QTime(10, 20))};
};

TEST_F(CalendarScreenshots, WeekMonthDayAndSearch) {
    for (const char* language : {"en", "pt"}) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QString::fromLatin1(language)));
        const QString suffix = QStringLiteral("_") + QString::fromLatin1(language);
        for (int width : {1600, 1000, 420}) {
            CalendarScreen screen(*container, std::nullopt);
            screen.resize(width, 860);
            screen.show();
            auto* week = dynamic_cast<CalendarWeekView*>(screen.currentPage());
            ASSERT_TRUE(test::waitUntil([&] { return !week->grid()->cards().isEmpty(); }, 5000));
            shoot(&screen, QStringLiteral("calendar_week_%1").arg(width) + suffix);
        }
        CalendarScreen screen(*container, std::nullopt);
        screen.resize(1400, 900);
        screen.show();
        screen.setViewMode(CalendarViewMode::month);
        shoot(&screen, QStringLiteral("calendar_month") + suffix);
        screen.openDay(QDate(2026, 12, 16));
        shoot(&screen, QStringLiteral("calendar_day_board") + suffix);
        screen.setViewMode(CalendarViewMode::week);
        screen.toggleSearch();
        screen.setSearchText(QStringLiteral("kit"));
        QTest::qWait(CalendarScreen::kSearchDebounceMs + 100);
        shoot(&screen, QStringLiteral("calendar_search") + suffix);
    }
}

TEST_F(CalendarScreenshots, PopoverQuickViewSheetsAndStrips) {
    for (const char* language : {"en", "pt"}) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QString::fromLatin1(language)));
        const QString suffix = QStringLiteral("_") + QString::fromLatin1(language);
        CalendarScreen screen(*container, std::nullopt);
        screen.resize(1400, 900);
        screen.show();
        auto* week = dynamic_cast<CalendarWeekView*>(screen.currentPage());
        ASSERT_TRUE(test::waitUntil([&] { return !week->grid()->cards().isEmpty(); }, 5000));
        shoot(&screen, QStringLiteral("calendar_week_google_due") + suffix);
        ActivityCard* card = week->grid()->cards().first();
        card->pointerEntered();
        ASSERT_TRUE(test::waitUntil([&] { return card->popover() != nullptr; }, 3000));
        shoot(card->popover(), QStringLiteral("calendar_popover") + suffix);
        card->pointerLeft();

        ActivityQuickViewSheet::show(&screen, *container, card->activity());
        shoot(&screen, QStringLiteral("calendar_quick_view") + suffix);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &screen, Qt::Key_Escape);
        QTest::qWait(300);

        GoogleCalendarSheet::showConnectSheet(&screen, *container);
        shoot(&screen, QStringLiteral("calendar_google_sheet") + suffix);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &screen, Qt::Key_Escape);
        QTest::qWait(300);

        auto* selector = GoogleCalendarSelectorDialog::open(&screen, *container);
        shoot(selector, QStringLiteral("calendar_google_selector") + suffix);
        selector->reject();

        CalendarPersonSheet::show(&screen, *container, QStringLiteral("co1"), {});
        shoot(&screen, QStringLiteral("calendar_person_sheet") + suffix);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &screen, Qt::Key_Escape);
        QTest::qWait(300);

        CalendarScreen narrow(*container, std::nullopt);
        narrow.resize(420, 860);
        narrow.show();
        narrow.setViewMode(CalendarViewMode::day);
        shoot(&narrow, QStringLiteral("calendar_narrow_day") + suffix);
    }
}

}  // namespace
}  // namespace hm
