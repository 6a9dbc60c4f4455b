#pragma once

#include <QCoro/QCoroTask>
#include <QList>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

// A counter whose only meaning is having changed: every change makes the in-progress poll read again.
class ActiveActivityRefreshNotifier : public state::Notifier<int> {
public:
    int build(state::Ref&) override { return 0; }
    void refresh() { setState(state() + 1); }
};

extern const state::NotifierProvider<ActiveActivityRefreshNotifier> activeActivityRefreshProvider;

// The signed-in user's activities in progress, read at once, every 60 s while watched and whenever the
// counter above changes. Signed out it is one empty list and no poll. A failed read shows an empty list
// until the next one; an answer older than the one shown is dropped.
class ActiveActivitiesNotifier : public state::AsyncNotifier<QList<ScheduledActivity>> {
public:
    QCoro::Task<QList<ScheduledActivity>> build(state::Ref& ref) override;
};

extern const state::AsyncNotifierProvider<ActiveActivitiesNotifier> activeActivitiesProvider;

}  // namespace hm
