#pragma once

#include <QDate>
#include <QDebug>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "data/json/ordered_text_map.h"
#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

// The calendar of a period: day key ("yyyy-MM-dd") to that day's activities, days in the answer's order.
using CalendarMap = OrderedTextMap<QList<ScheduledActivity>>;

// What one period page asks the backend for. Keys built separately with equal content are the same key,
// so the prefetch of a neighbouring period fills the entry its page then finds. Id order counts.
struct CalendarDataKey {
    QStringList assignedUserIds;  // empty: everybody
    QDate start;
    QDate end;
    QStringList salespersonIds;  // empty: every salesperson
    bool operator==(const CalendarDataKey&) const = default;
};

inline size_t qHash(const CalendarDataKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.assignedUserIds, key.start, key.end, key.salespersonIds);
}

inline QDebug operator<<(QDebug debug, const CalendarDataKey& key) {
    QDebugStateSaver saver(debug);
    debug.nospace() << key.start.toString(Qt::ISODate) << ".." << key.end.toString(Qt::ISODate) << " people "
                    << key.assignedUserIds.join(QLatin1Char(',')) << " sales "
                    << key.salespersonIds.join(QLatin1Char(','));
    return debug;
}

// The free-text activity search: each filter as its sorted ids joined with ",", empty when not set.
struct ActivitySearchKey {
    QString assignedTo;
    QString q;
    QString salespersonIds;
    QString typeKeys;
    bool operator==(const ActivitySearchKey&) const = default;

    // Sorted, so the order in which filters were picked does not make another key.
    static QString joinedSorted(QStringList ids) {
        ids.sort();
        return ids.join(QLatin1Char(','));
    }
};

inline size_t qHash(const ActivitySearchKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.assignedTo, key.q, key.salespersonIds, key.typeKeys);
}

inline QDebug operator<<(QDebug debug, const ActivitySearchKey& key) {
    QDebugStateSaver saver(debug);
    debug.nospace() << key.q << " people " << key.assignedTo << " sales " << key.salespersonIds << " types "
                    << key.typeKeys;
    return debug;
}

}  // namespace hm
