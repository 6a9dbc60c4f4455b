#include "data/state/service/facilities_state.h"

#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/datasources/facility_datasource.h"
#include "data/repositories/current_company_id_state.h"

namespace hm {

const state::FutureProviderFamily<QList<Facility>, FacilitiesFilter> facilitiesListProvider(
    [](state::Ref& ref, const FacilitiesFilter& filter) -> QCoro::Task<QList<Facility>> {
        ref.watch(currentCompanyIdProvider);
        const auto source = ref.watch(facilityDataSourceProvider());
        const std::optional<bool> active = filter.active;
        co_return co_await source->getFacilities(active);
    },
    state::ProviderOptions{QStringLiteral("facilitiesListProvider"), false});

namespace {
const UserScopedRegistration facilitiesListRegistration(facilitiesListProvider);
}

}  // namespace hm
