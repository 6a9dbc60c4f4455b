#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace hm::time_grid {

// The grid runs from 06:00 to 22:00; a minute m lies at (m - 360) / 60 hour heights from its top.
inline constexpr int kFirstMinute = 6 * 60;
inline constexpr int kLastMinute = 22 * 60;
inline constexpr int kHours = 16;
inline constexpr int kLatestStart = kLastMinute - 15;  // 21:45: a card keeps at least 15 minutes of height
inline constexpr int kGutterWidth = 44;

double topFor(int minute, double hourHeight);
// Pixels per hour for the height at hand: at least 100.
double hourHeightFor(double availableHeight);

// An item of a day column, by minutes after midnight (end exclusive); `index` points into the caller's list.
struct TimedItem {
    int index = 0;
    int startMin = 0;
    int endMin = 0;
};

struct LaidItem {
    int index = 0;
    int startMin = 0;
    int endMin = 0;
    int column = 0;       // inside its cluster
    int columnCount = 1;  // the columns its cluster needed
    int clusterId = 0;    // clusters numbered in time order
    bool operator==(const LaidItem&) const = default;
};

// Side-by-side columns for overlapping items: sorted by start (the longer first on a tie), each takes the
// first column that is free by its start. A cluster is a chain of overlapping items; back-to-back items
// fall into separate clusters and each gets the whole width.
QList<LaidItem> layoutOverlappingEvents(const QList<TimedItem>& items);

// The columns a day column of that width may show: the company's setting when it is 2 or more, else 4
// from 200 px, 3 from 140 px, 2 below.
int maxOverlapColumnsFor(double columnWidth, std::optional<qint64> setting);

// "HH:mm" (or "H", or with seconds) as minutes after midnight; nothing for no text or unreadable hours.
std::optional<int> parseTimeToMinutes(const std::optional<QString>& text);
// A duration as placed: the stored one or 60, within 15..1440.
int placedDuration(std::optional<qint64> minutes);

// Where a drop at `y` lands: the nearest quarter hour, from 06:00 to 21:45, as "HH:mm".
QString yToTime(double y, double hourHeight);
// The duration after dragging a card's bottom edge by `deltaPixels`: to the nearest quarter hour (halves
// away from zero), within 15..1440.
int resizedDuration(int currentMinutes, double deltaPixels, double hourHeight);

// A card's vertical extent: start kept within 06:00..21:45, end at least 15 minutes later and at most
// 22:00, height at least 20 px and never past the grid.
struct CardExtent {
    double top = 0;
    double height = 0;
};
CardExtent cardExtent(int startMin, int endMin, double hourHeight);

// Where one laid cluster goes in a column: its cards, and the chip counting the items that did not fit.
struct PlacedCard {
    int index = 0;  // the laid item's caller index
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
struct OverflowChip {
    QList<int> indexes;  // hidden items, in layout order
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
struct ClusterPlacement {
    QList<PlacedCard> cards;
    std::optional<OverflowChip> overflow;
};
// The placement of every cluster of `laid` in a column, cluster after cluster.
QList<ClusterPlacement> placeClusters(const QList<LaidItem>& laid, double columnWidth, int columnLimit,
                                      double hourHeight);

}  // namespace hm::time_grid
