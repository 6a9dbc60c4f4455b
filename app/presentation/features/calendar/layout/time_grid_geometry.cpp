#include "presentation/features/calendar/layout/time_grid_geometry.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace hm::time_grid {

double topFor(int minute, double hourHeight) {
    return (minute - kFirstMinute) / 60.0 * hourHeight;
}

double hourHeightFor(double availableHeight) {
    const double height = availableHeight / kHours;
    return std::isfinite(height) && height > 100 ? height : 100;
}

QList<LaidItem> layoutOverlappingEvents(const QList<TimedItem>& items) {
    QList<TimedItem> sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TimedItem& a, const TimedItem& b) {
        if (a.startMin != b.startMin) return a.startMin < b.startMin;
        return a.endMin > b.endMin;
    });
    QList<LaidItem> laid;
    laid.reserve(sorted.size());
    qsizetype clusterStart = 0;
    QList<int> columnEnds;
    int clusterEnd = 0;
    int cluster = 0;
    auto flushCluster = [&] {
        for (qsizetype i = clusterStart; i < laid.size(); ++i) laid[i].columnCount = int(columnEnds.size());
    };
    for (const TimedItem& item : sorted) {
        if (!laid.isEmpty() && item.startMin >= clusterEnd) {
            flushCluster();
            clusterStart = laid.size();
            columnEnds.clear();
            clusterEnd = 0;
            ++cluster;
        }
        int column = -1;
        for (int c = 0; c < columnEnds.size(); ++c) {
            if (columnEnds[c] <= item.startMin) {
                column = c;
                columnEnds[c] = item.endMin;
                break;
            }
        }
        if (column < 0) {
            column = int(columnEnds.size());
            columnEnds.append(item.endMin);
        }
        laid.append(LaidItem{item.index, item.startMin, item.endMin, column, 1, cluster});
        clusterEnd = std::max(clusterEnd, item.endMin);
    }
    if (!laid.isEmpty()) flushCluster();
    return laid;
}

int maxOverlapColumnsFor(double columnWidth, std::optional<qint64> setting) {
    if (setting && *setting >= 2) return int(*setting);
    if (columnWidth >= 200) return 4;
    if (columnWidth >= 140) return 3;
    return 2;
}

std::optional<int> parseTimeToMinutes(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return std::nullopt;
    const QStringList parts = text->split(QLatin1Char(':'));
    bool ok = false;
    const int hours = parts.first().toInt(&ok);
    if (!ok) return std::nullopt;
    int minutes = 0;
    if (parts.size() >= 2) {
        bool minutesOk = false;
        const int parsed = parts[1].toInt(&minutesOk);
        if (minutesOk) minutes = parsed;
    }
    return hours * 60 + minutes;
}

int placedDuration(std::optional<qint64> minutes) {
    return int(std::clamp<qint64>(minutes.value_or(60), 15, 1440));
}

QString yToTime(double y, double hourHeight) {
    const double minute = kFirstMinute + y / hourHeight * 60.0;
    // Rounded first, then limited: a drop in the grid's last quarter stays on the last start it offers.
    const int rounded = int(std::lround(minute / 15.0)) * 15;
    const int clamped = std::clamp(rounded, kFirstMinute, kLatestStart);
    return QStringLiteral("%1:%2")
        .arg(clamped / 60, 2, 10, QLatin1Char('0'))
        .arg(clamped % 60, 2, 10, QLatin1Char('0'));
}

int resizedDuration(int currentMinutes, double deltaPixels, double hourHeight) {
    const long deltaMinutes = std::lround(deltaPixels / hourHeight * 60.0);
    const long quarters = std::lround((currentMinutes + deltaMinutes) / 15.0);
    return int(std::clamp<long>(quarters * 15, 15, 1440));
}

CardExtent cardExtent(int startMin, int endMin, double hourHeight) {
    const double gridHeight = kHours * hourHeight;
    const int s = std::clamp(startMin, kFirstMinute, kLatestStart);
    const int e = std::clamp(endMin, s + 15, kLastMinute);
    const double top = topFor(s, hourHeight);
    const double height = std::clamp(topFor(e, hourHeight) - top, 20.0, std::max(20.0, gridHeight - top));
    return CardExtent{top, height};
}

QList<ClusterPlacement> placeClusters(const QList<LaidItem>& laid, double columnWidth, int columnLimit,
                                      double hourHeight) {
    const double gridHeight = kHours * hourHeight;
    QList<ClusterPlacement> placements;
    qsizetype begin = 0;
    while (begin < laid.size()) {
        qsizetype end = begin;
        while (end < laid.size() && laid[end].clusterId == laid[begin].clusterId) ++end;
        const int count = laid[begin].columnCount;
        const int visible = std::min(columnLimit, count);
        const bool overflow = count > columnLimit;
        const double slot = columnWidth / visible;
        const double cardWidth = std::clamp(slot - 2, 20.0, std::max(20.0, columnWidth));
        ClusterPlacement placement;
        OverflowChip chip;
        int hiddenStart = kLastMinute;
        int hiddenEnd = 0;
        for (qsizetype i = begin; i < end; ++i) {
            const LaidItem& item = laid[i];
            if (overflow && item.column >= visible - 1) {
                chip.indexes.append(item.index);
                hiddenStart = std::min(hiddenStart, item.startMin);
                hiddenEnd = std::max(hiddenEnd, item.endMin);
                continue;
            }
            const CardExtent extent = cardExtent(item.startMin, item.endMin, hourHeight);
            placement.cards.append(
                PlacedCard{item.index, item.column * slot + 1, extent.top, cardWidth, extent.height});
        }
        if (!chip.indexes.isEmpty()) {
            chip.top = std::clamp(topFor(hiddenStart, hourHeight), 0.0, gridHeight - 20);
            const double bottom = topFor(std::clamp(hiddenEnd, kFirstMinute, kLastMinute), hourHeight);
            chip.height = std::clamp(bottom - chip.top, 20.0, std::max(20.0, gridHeight - chip.top));
            chip.left = (visible - 1) * slot + 1;
            chip.width = cardWidth;
            placement.overflow = chip;
        }
        placements.append(placement);
        begin = end;
    }
    return placements;
}

}  // namespace hm::time_grid
