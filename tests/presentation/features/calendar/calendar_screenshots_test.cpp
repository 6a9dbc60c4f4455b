#include <gtest/gtest.h>

#include <QDir>

#include "core/utils/locale_id.h"
#include "data/state/crm/crm_state_fixture.h"
#include "l10n/app_localizations.h"
#include "presentation/features/calendar/screens/calendar_screen.h"
#include "presentation/features/calendar/widgets/calendar_week_view.h"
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
        backend->on("GET", "/api/v1/activities/calendar",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"calendar", days}}}}));
        backend->on("GET", "/api/v1/activities", Answer::json(QJsonObject{{"data", list}}));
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

}  // namespace
}  // namespace hm
