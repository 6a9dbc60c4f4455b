#include "presentation/features/calendar/layout/time_grid_geometry.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

namespace hm {
namespace {

using namespace time_grid;

struct Span {
    int start;
    int end;
};

QList<TimedItem> itemsOf(std::initializer_list<Span> spans) {
    QList<TimedItem> items;
    int index = 0;
    for (const Span& span : spans) items.append(TimedItem{index++, span.start, span.end});
    return items;
}

// "index:column/count#cluster" per laid item, in layout order.
QStringList described(const QList<LaidItem>& laid) {
    QStringList out;
    for (const LaidItem& item : laid)
        out << QStringLiteral("%1:%2/%3#%4")
                   .arg(item.index)
                   .arg(item.column)
                   .arg(item.columnCount)
                   .arg(item.clusterId);
    return out;
}

TEST(TimeGridLayout, OverlappingItemsShareColumnsOnlyWithinTheirChain) {
    const struct {
        const char* what;
        QList<TimedItem> items;
        QStringList expected;
    } cases[] = {
        {"a chain of three needs two columns; the third reuses the first's",
         itemsOf({{540, 600}, {570, 630}, {600, 660}}),
         {"0:0/2#0", "1:1/2#0", "2:0/2#0"}},
        {"back-to-back items are separate full-width clusters",
         itemsOf({{540, 600}, {600, 660}}),
         {"0:0/1#0", "1:0/1#1"}},
        {"on a tied start the longer item takes the first column",
         itemsOf({{540, 570}, {540, 630}}),
         {"1:0/2#0", "0:1/2#0"}},
        {"input order does not matter", itemsOf({{600, 660}, {540, 600}}), {"1:0/1#0", "0:0/1#1"}},
        {"nothing in, nothing out", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(described(layoutOverlappingEvents(c.items)), c.expected) << c.what;
}

TEST(TimeGridLayout, ItemsBeyondTheColumnLimitCollapseIntoOneChip) {
    const double hour = 100;
    const struct {
        const char* what;
        QList<TimedItem> items;
        double width;
        std::optional<qint64> setting;
        int cards;
        QList<int> hidden;
        double chipTop;
        double chipHeight;
    } cases[] = {
        {"automatic limit 2 at 100 px: one card, a chip for the two others",
         itemsOf({{540, 600}, {550, 620}, {560, 660}}),
         100,
         std::nullopt,
         1,
         {1, 2},
         3.0 * hour + 10.0 / 60 * hour,
         (660 - 550) / 60.0 * hour},
        {"a setting of 3 fits three", itemsOf({{540, 600}, {550, 620}, {560, 660}}), 100, 3, 3, {}, 0, 0},
        {"a setting of 3 with four: two cards and a chip of two",
         itemsOf({{540, 600}, {550, 620}, {560, 660}, {570, 680}}),
         100,
         3,
         2,
         {2, 3},
         3.0 * hour + 20.0 / 60 * hour,
         (680 - 560) / 60.0 * hour},
        {"a setting of 1 means automatic (4 at 250 px)",
         itemsOf({{540, 600}, {550, 620}, {560, 660}}),
         250,
         1,
         3,
         {},
         0,
         0},
    };
    for (const auto& c : cases) {
        const int limit = maxOverlapColumnsFor(c.width, c.setting);
        const QList<ClusterPlacement> placed =
            placeClusters(layoutOverlappingEvents(c.items), c.width, limit, hour);
        ASSERT_EQ(placed.size(), 1) << c.what;
        EXPECT_EQ(placed[0].cards.size(), c.cards) << c.what;
        EXPECT_EQ(placed[0].overflow.has_value(), !c.hidden.isEmpty()) << c.what;
        if (!placed[0].overflow) continue;
        EXPECT_EQ(placed[0].overflow->indexes, c.hidden) << c.what;
        EXPECT_DOUBLE_EQ(placed[0].overflow->top, c.chipTop) << c.what;
        EXPECT_DOUBLE_EQ(placed[0].overflow->height, c.chipHeight) << c.what;
        EXPECT_DOUBLE_EQ(placed[0].overflow->left, (limit - 1) * (c.width / limit) + 1) << c.what;
    }
}

TEST(TimeGridLayout, CardsStayInsideTheGridWithAUsableHeight) {
    const double hour = 100;
    const struct {
        const char* what;
        int start;
        int duration;
        double top;
        double height;
    } cases[] = {
        {"05:00 for an hour starts at the top and reaches 06:15", 300, 60, 0, 25},
        {"23:00 is drawn 21:45 to 22:00", 1380, 60, 15.75 * hour, 25},
        {"5 minutes is drawn as 15", 600, placedDuration(5), 4 * hour, 25},
        {"no duration is an hour", 600, placedDuration(std::nullopt), 4 * hour, hour},
    };
    for (const auto& c : cases) {
        const CardExtent extent = cardExtent(c.start, c.start + c.duration, hour);
        EXPECT_DOUBLE_EQ(extent.top, c.top) << c.what;
        EXPECT_DOUBLE_EQ(extent.height, c.height) << c.what;
    }
}

TEST(TimeGridLayout, DropPositionsLandOnQuarterHoursInsideTheGrid) {
    const double hour = 120;
    const struct {
        double y;
        QString time;
    } cases[] = {
        {0, "06:00"},
        {-50, "06:00"},
        {hour * 3 + hour / 4 * 0.49, "09:00"},
        {hour * 3 + hour / 4 * 0.51, "09:15"},
        // The grid's last 7.5 minutes round up to 22:00 and stay on the last start it offers.
        {hour * 16 - hour / 8 + 1, "21:45"},
        {hour * 16, "21:45"},
        {hour * 15.5, "21:30"},
    };
    for (const auto& c : cases) EXPECT_EQ(yToTime(c.y, hour), c.time) << c.y;
}

TEST(TimeGridLayout, ResizingRoundsToQuarterHoursWithinADay) {
    const double hour = 100;
    const struct {
        const char* what;
        int current;
        double delta;
        int expected;
    } cases[] = {
        {"0.6 of an hour down from 60 gives 96, stored as 90", 60, 0.6 * hour, 90},
        {"a small drag rounds back to the current duration", 60, 0.1 * hour, 60},
        {"half a quarter rounds away from zero", 60, 7.5 / 60 * hour, 75},
        {"far upwards stores 15", 60, -10 * hour, 15},
        {"never beyond a day", 1400, 5 * hour, 1440},
    };
    for (const auto& c : cases) EXPECT_EQ(resizedDuration(c.current, c.delta, hour), c.expected) << c.what;
}

TEST(TimeGridLayout, StartTimesReadHoursAndForgivingMinutes) {
    const struct {
        std::optional<QString> text;
        std::optional<int> minutes;
    } cases[] = {
        {QStringLiteral("9"), 540},
        {QStringLiteral("09:5x"), 540},
        {QStringLiteral("x:30"), std::nullopt},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
        {QStringLiteral("25:00"), 1500},
        {QStringLiteral("07:45:30"), 465},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseTimeToMinutes(c.text), c.minutes)
            << c.text.value_or(QStringLiteral("(none)")).toStdString();
}

}  // namespace
}  // namespace hm
