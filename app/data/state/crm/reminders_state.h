#pragma once

#include <QDebug>
#include <QHash>
#include <QList>
#include <QString>

#include "core/state/family.h"
#include "data/models/crm/deadline_reminder.h"

namespace hm {

// The reminder filters of one list: the status and type JSON values, empty when not filtered.
struct RemindersKey {
    QString status;
    QString type;
    bool operator==(const RemindersKey&) const = default;
};

inline size_t qHash(const RemindersKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.status, key.type);
}
inline QDebug operator<<(QDebug debug, const RemindersKey& key) {
    return debug << "status: " << key.status << ", type: " << key.type;
}

// The first page of the company's deadline reminders for the filters, in the backend's order; dropped when
// no tab watches it. Every action on a reminder invalidates the whole family (see invalidateReminders).
extern const state::FutureProviderFamily<QList<DeadlineReminder>, RemindersKey> remindersProvider;

void invalidateReminders(state::ProviderContainer& container);

}  // namespace hm
