#pragma once

#include <QDebug>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/scheduling/time_entry.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// Which entries a list holds: "yyyy-MM-dd" days and a user id, each none when not given. Views asking with
// equal keys share one holder and one request.
struct TimeEntryListKey {
    std::optional<QString> from;
    std::optional<QString> to;
    std::optional<QString> userId;
    bool operator==(const TimeEntryListKey&) const = default;
};

// The days of an hours summary, both "yyyy-MM-dd".
struct TimeEntrySummaryKey {
    QString from;
    QString to;
    bool operator==(const TimeEntrySummaryKey&) const = default;
};

inline size_t qHash(const TimeEntryListKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.from.value_or(QString()), key.from.has_value(), key.to.value_or(QString()),
                      key.to.has_value(), key.userId.value_or(QString()), key.userId.has_value());
}

inline size_t qHash(const TimeEntrySummaryKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.from, key.to);
}

inline QDebug operator<<(QDebug debug, const TimeEntryListKey& key) {
    QDebugStateSaver saver(debug);
    debug.nospace() << key.from.value_or(QStringLiteral("-")) << ".." << key.to.value_or(QStringLiteral("-"))
                    << " user " << key.userId.value_or(QStringLiteral("-"));
    return debug;
}

inline QDebug operator<<(QDebug debug, const TimeEntrySummaryKey& key) {
    QDebugStateSaver saver(debug);
    debug.nospace() << key.from << ".." << key.to;
    return debug;
}

// Entries awaiting a reviewer's decision, in the backend's order.
extern const state::FutureProvider<QList<TimeEntry>> pendingTimeEntryReviewsProvider;
// Each member's hours over a range of days.
extern const state::FutureProviderFamily<QList<TimeEntrySummaryItem>, TimeEntrySummaryKey>
    timeEntrySummaryProvider;
// The entries of a range or a user; `capped` tells the views that the backend holds more than was read.
extern const state::FutureProviderFamily<WholeList<TimeEntry>, TimeEntryListKey> timeEntryListProvider;
// Every member's clock state by user id; a user listed twice keeps the later record.
extern const state::FutureProvider<QMap<QString, TeamMemberClockStatus>> teamClockStatusProvider;

// What a punch changes: the status, every entry list and, unless only a clock-in happened, every summary.
void invalidateTimeClockAfterPunch(state::ProviderContainer& container, bool summaries);

}  // namespace hm
