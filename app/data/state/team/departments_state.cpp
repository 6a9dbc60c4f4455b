#include "data/state/team/departments_state.h"

#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/datasources/department_datasource.h"

namespace hm {

const state::FutureProvider<QList<Department>> departmentsProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<Department>> {
        const std::shared_ptr<DepartmentDatasource> source = ref.watch(departmentDatasourceProvider());
        co_return co_await source->getDepartments();
    },
    state::ProviderOptions{QStringLiteral("departmentsProvider"), true});

namespace {
const UserScopedRegistration departmentsRegistration(departmentsProvider);
}

}  // namespace hm
