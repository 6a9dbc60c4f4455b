#include "presentation/features/calendar/widgets/all_day_strip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>

#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "presentation/features/calendar/layout/time_grid_geometry.h"
#include "presentation/features/calendar/widgets/activity_card.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

ScheduledActivity stripActivity(const char* id, const char* time) {
    std::string text =
        std::string(R"({"id": ")") + id +
        R"(", "company_id": "co1", "type": "install", "scheduled_date": "2026-12-16T00:00:00Z")";
    if (time) text += std::string(R"(, "scheduled_time": ")") + time + "\"";
    return ScheduledActivity::fromJson(Json::parse(text + "}"));
}

FinancialTransaction dueEntry(const char* type, const char* description, double amount) {
    return FinancialTransaction::fromJson(Json::parse(
        std::string(R"({"id": "t-)") + description + R"(", "company_id": "co1", "type": ")" + type +
        R"(", "amount": )" + std::to_string(amount) +
        R"(, "currency": "BRL", "due_date": "2026-12-16", "description": ")" + description + "\"}"));
}

QStringList idsOf(const QList<ScheduledActivity>& activities) {
    QStringList ids;
    for (const auto& activity : activities) ids << activity.id;
    return ids;
}

TEST(AllDayStripRules, TheBandListsUntimedWorkOrEverythingByTimeWhenTheGridIsHidden) {
    CalendarDayRecord day;
    day.activities = {stripActivity("late", "15:00"), stripActivity("open1", nullptr),
                      stripActivity("early", "08:30"), stripActivity("open2", nullptr)};
    EXPECT_EQ(idsOf(AllDayStrip::stripActivities(day, false)), (QStringList{"open1", "open2"}));
    EXPECT_EQ(idsOf(AllDayStrip::stripActivities(day, true)),
              (QStringList{"early", "late", "open1", "open2"}));

    CalendarDayRecord timedOnly;
    timedOnly.activities = {stripActivity("a", "09:00")};
    CalendarDayRecord withDue;
    withDue.financialTransactions = {dueEntry("payable", "Rent", 10)};
    const QList<CalendarDayRecord> week{timedOnly, timedOnly, withDue};
    EXPECT_FALSE(AllDayStrip::needed(week, 0, 1));
    EXPECT_TRUE(AllDayStrip::needed(week, 1, 2));

    EXPECT_EQ(AllDayStrip::labelText("All Day"), "All\nDay");
    EXPECT_EQ(AllDayStrip::labelText("Todo el día"), "Todo\ndía");
    EXPECT_EQ(AllDayStrip::labelText("Allday"), "Allday");
}

// The strip with its drag handlers reachable, so a test can play the drag without a window system's drag.
struct DropProbeStrip : AllDayStrip {
    using AllDayStrip::AllDayStrip;
    using AllDayStrip::dragMoveEvent;
    using AllDayStrip::dropEvent;
};

class AllDayStripDropTest : public ::testing::Test {
protected:
    void SetUp() override {
        CalendarDayRecord monday;
        monday.date = QDate(2026, 12, 14);
        monday.activities = {stripActivity("open", nullptr)};
        CalendarDayRecord tuesday;
        tuesday.date = QDate(2026, 12, 15);
        tuesday.activities = {stripActivity("timed", "09:00")};
        tuesday.financialTransactions = {dueEntry("payable", "Rent", 1200),
                                         dueEntry("refund", "Deposit", 80.5)};
        days = {monday, tuesday};
    }

    // Drops the activity on the second day's cell and reports (id, day, clear time).
    QString dropOnTuesday(DropProbeStrip& strip, const QString& id) {
        QMimeData mime;
        mime.setData(ActivityCard::kMimeType, id.toUtf8());
        const QPointF where(time_grid::kGutterWidth + 250, 10);
        QDragMoveEvent move(where.toPoint(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        strip.dragMoveEvent(&move);
        EXPECT_EQ(strip.hoverDay(), 1);
        QDropEvent drop(where, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        strip.dropEvent(&drop);
        test::waitUntil([&] { return !dropped.isEmpty(); }, 1000);
        return dropped;
    }

    state::ProviderContainer container;
    QList<CalendarDayRecord> days;
    QString dropped;
};

TEST_F(AllDayStripDropTest, ADropMovesTheDayAndLosesTheTimeOnlyWhileTheGridIsShown) {
    const struct {
        const char* id;
        bool gridHidden;
        QString expected;
    } cases[] = {
        {"timed", false, "timed 2026-12-15 clear"},
        {"open", false, "open 2026-12-15 keep"},
        {"timed", true, "timed 2026-12-15 keep"},
    };
    for (const auto& c : cases) {
        dropped.clear();
        DropProbeStrip strip(
            container,
            AllDayStrip::Hooks{{}, [&](const ScheduledActivity& activity, QDate day, bool clearTime) {
                                   dropped = activity.id + ' ' + day.toString(Qt::ISODate) +
                                             (clearTime ? " clear" : " keep");
                               }});
        strip.setDays(days, 200, c.gridHidden);
        strip.resize(time_grid::kGutterWidth + 400, 200);
        strip.show();
        EXPECT_EQ(dropOnTuesday(strip, c.id), c.expected) << c.id;
        // The target stays highlighted until the move's flow has ended.
        EXPECT_EQ(strip.hoverDay(), 1);
        strip.clearHover();
        EXPECT_FALSE(strip.hoverDay());
    }
}

TEST_F(AllDayStripDropTest, DueEntriesShowTheirKindAmountAndCurrency) {
    AllDayStrip strip(container, {});
    strip.setDays(days, 200, false);
    QStringList tips;
    for (auto* chip : strip.findChildren<QPushButton*>("calendarDueItem")) tips << chip->toolTip();
    EXPECT_EQ(tips, (QStringList{"Rent\n1200.00 BRL\nPayable", "Deposit\n80.50 BRL\nReceivable"}));
    EXPECT_EQ(strip.cards().size(), 1);  // the timed activity stays on the grid
}

}  // namespace
}  // namespace hm
