#include "data/state/scheduling/today_job_tasks_state.h"

#include "core/state/ref.h"
#include "core/time/clock.h"
#include "data/datasources/answer_maps.h"
#include "data/json/json.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/job_schedule_repository.h"

namespace hm {

const state::FutureProvider<QList<Json>> todayJobTasksProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<Json>> {
        // Not among the holders reset at sign-out: watching the company id rebuilds it on a company switch,
        // so no other company's tasks stay shown.
        (void)ref.watch(currentCompanyIdProvider);
        const std::shared_ptr<JobScheduleRepository> repository = ref.watch(jobScheduleRepositoryProvider());
        const QDate today = Clock::instance().now().date();
        const Json schedule = co_await repository->calendar(today, today);
        const answers::JsonList days = answers::mapList(schedule, "days");
        if (days.isEmpty()) co_return QList<Json>{};
        co_return answers::mapList(days.first(), "tasks");
    },
    state::ProviderOptions{QStringLiteral("todayJobTasksProvider"), true});

}  // namespace hm
