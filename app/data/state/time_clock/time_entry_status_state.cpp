#include "data/state/time_clock/time_entry_status_state.h"

#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/datasources/time_entry_datasource.h"

namespace hm {

const state::FutureProvider<TimeEntryStatus> timeEntryStatusProvider(
    [](state::Ref& ref) -> QCoro::Task<TimeEntryStatus> {
        const std::shared_ptr<TimeEntryDatasource> source = ref.watch(timeEntryDatasourceProvider());
        co_return co_await source->getStatus();
    },
    state::ProviderOptions{QStringLiteral("timeEntryStatusProvider"), true});

namespace {
const UserScopedRegistration timeEntryStatusRegistration(timeEntryStatusProvider);
}

}  // namespace hm
