#pragma once

#include <QCoro/QCoroTask>
#include <QList>

#include "core/state/async_value.h"
#include "core/state/future_provider.h"
#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "core/state/provider.h"
#include "data/state/crm/kanban_columns.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// The company's jobs as the board holds them: one request of up to 200 jobs, kept for the whole run and
// reloaded on a company change or when dropped with invalidateProjectsKanbanCache.
extern const state::FutureProvider<QList<Project>> allProjectsProvider;
// Whether the backend held more jobs than the board's one page at its last load.
class BoardMoreJobsNotifier : public state::Notifier<bool> {
public:
    bool build(state::Ref& ref) override;
    void set(bool hasMore) { setState(hasMore); }
};
extern const state::NotifierProvider<BoardMoreJobsNotifier> boardHasMoreJobsProvider;
// The board's columns, derived on the client from the cached list: a filter or sort change never calls
// the backend. Loading and failing with the cached list.
extern const state::Provider<state::AsyncValue<KanbanColumns>> projectsByKanbanStageProvider;
extern const state::Provider<state::AsyncValue<ProjectStageColumns>> projectsKanbanProvider;

// Drops the board's optimistic overlay, cached list and read models after a job changed. With `waitForFetch`
// it returns once the new list has arrived or failed (the holder shows the failure; this never throws).
QCoro::Task<> invalidateProjectsKanbanCache(state::ProviderContainer& container, bool waitForFetch = false);

}  // namespace hm
