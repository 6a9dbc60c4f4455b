#include "data/state/crm/job_board_state.h"

#include <QCoro/QCoroSignal>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "core/state/ref.h"
#include "core/time/clock.h"
#include "core/utils/user_scoped_state.h"
#include "data/json/json.h"
#include "data/repositories/crm_repository.h"
#include "data/repositories/current_company_id_state.h"
#include "data/state/crm/holder_life.h"
#include "data/state/crm/optimistic_kanban_state.h"

namespace hm {

namespace {

bool hasDrawing(const Project& project) {
    if (!project.measurements) return false;
    const Json& measurements = project.measurements->get();
    return !measurements.is_null() && !measurements.empty();
}

DateTime nowForSorting() {
    return DateTime::fromQDateTime(Clock::instance().now());
}

// The columns of one read model from the cached list; the list's loading or failure passes through.
template <class Columns, class Group>
state::AsyncValue<Columns> derive(state::Ref& ref, Group group) {
    ref.watch(currentCompanyIdProvider);
    const KanbanFilters filters = ref.watch(kanbanFiltersProvider);
    const state::AsyncValue<QList<Project>> projects = ref.watch(allProjectsProvider);
    // A reload keeps the board it replaces, so the board stays on screen and moves keep their fallback.
    if (projects.isLoading() && projects.hasValue())
        return state::AsyncValue<Columns>::loading().copyWithPrevious(
            state::AsyncValue<Columns>::data(group(projects.value(), filters, nowForSorting())));
    if (projects.isLoading()) return state::AsyncValue<Columns>::loading();
    if (projects.hasError()) return state::AsyncValue<Columns>::error(projects.error());
    return state::AsyncValue<Columns>::data(group(projects.value(), filters, nowForSorting()));
}

}  // namespace

const state::FutureProvider<QList<Project>> allProjectsProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<Project>> {
        const auto repository = watchCompanyCrmRepository(ref);
        // The holder may be rebuilt or the container disposed while the page loads: only a read still current
        // may tell the board about further pages.
        auto current = std::make_shared<bool>(true);
        ref.onDispose([current] { *current = false; });
        state::ProviderContainer& container = ref.container();
        QElapsedTimer stopwatch;
        stopwatch.start();
        debugPrint(QStringLiteral("[KanbanProjects] ⏳ fetching projects (perPage=200)..."));
        const std::optional<int> perPage = 200;
        const FirstPage<Project> page = co_await repository->getProjects(std::nullopt, std::nullopt, perPage);
        const auto withDrawings = std::count_if(page.items.begin(), page.items.end(), hasDrawing);
        debugPrint(QStringLiteral("[KanbanProjects] ✅ %1ms — %2 projects (%3 with drawings)")
                       .arg(stopwatch.elapsed())
                       .arg(page.items.size())
                       .arg(withDrawings));
        // The board shows one page; a company with more jobs than that is told so by the summary.
        if (*current) container.notifier(boardHasMoreJobsProvider)->set(page.hasMore);
        co_return QList<Project>(page.items);
    },
    state::ProviderOptions{QStringLiteral("allProjectsProvider"), false});

bool BoardMoreJobsNotifier::build(state::Ref&) {
    return false;
}

const state::NotifierProvider<BoardMoreJobsNotifier> boardHasMoreJobsProvider(state::ProviderOptions{
    QStringLiteral("boardHasMoreJobsProvider"), false});

const state::Provider<state::AsyncValue<KanbanColumns>> projectsByKanbanStageProvider(
    [](state::Ref& ref) { return derive<KanbanColumns>(ref, groupByKanbanStage); },
    state::ProviderOptions{QStringLiteral("projectsByKanbanStageProvider"), false});

const state::Provider<state::AsyncValue<ProjectStageColumns>> projectsKanbanProvider(
    [](state::Ref& ref) { return derive<ProjectStageColumns>(ref, groupByProjectStage); },
    state::ProviderOptions{QStringLiteral("projectsKanbanProvider"), false});

QCoro::Task<> invalidateProjectsKanbanCache(state::ProviderContainer& container, bool waitForFetch) {
    // Fresh server data supersedes what the board expected; moves still waiting publish their own again.
    container.notifier(optimisticKanbanProvider)->clear();
    container.invalidate(allProjectsProvider);
    container.invalidate(projectsKanbanProvider);
    container.invalidate(projectsByKanbanStageProvider);
    if (!waitForFetch) co_return;
    // Listening starts the new request; a timer started by its outcome wakes this wait.
    const QPointer<QTimer> settled = new QTimer;
    settled->setSingleShot(true);
    auto subscription =
        container.listen(allProjectsProvider, [settled](const state::AsyncValue<QList<Project>>& value) {
            if (!value.isLoading() && settled && !settled->isActive()) settled->start(0);
        });
    if (container.read(allProjectsProvider).isLoading()) co_await qCoro(settled.data(), &QTimer::timeout);
    delete settled.data();
    subscription.close();
}

namespace {
const UserScopedRegistration allProjectsRegistration(allProjectsProvider);
const UserScopedRegistration projectsKanbanRegistration(projectsKanbanProvider);
const UserScopedRegistration projectsByKanbanStageRegistration(projectsByKanbanStageProvider);
}  // namespace

}  // namespace hm
