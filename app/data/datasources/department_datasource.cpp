#include "data/datasources/department_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/body_builder.h"
#include "data/json/json.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

// The required "data" list of an answer.
const Json& dataList(const HttpResponse& response) {
    const Json* list = Env::find(Env::body(response.data), "data");
    if (!list || !list->is_array()) Env::typeFailure("data", "expected a list");
    return *list;
}

}  // namespace

Json DepartmentFields::toJson() const {
    return BodyBuilder()
        .set("name", name)
        .opt("description", description)
        .set("color", color)
        .opt("activity_types", activityTypes)
        .opt("member_ids", memberIds)
        .opt("role_ids", roleIds)
        .set("require_clock_photo", requireClockPhoto)
        .set("require_clock_justification", requireClockJustification)
        .opt("show_in_filters", showInFilters);
}

QCoro::Task<QList<Department>> DepartmentDatasource::getDepartments() const {
    const HttpResponse response = co_await get(QStringLiteral("/departments"));
    const Json& list = dataList(response);
    QList<Department> departments;
    for (const Json& row : list) {
        if (!row.is_object()) Env::typeFailure("data", "expected objects");
        departments.append(Department::fromJson(row));
    }
    co_return departments;
}

QCoro::Task<QList<Json>> DepartmentDatasource::getCompanyRoles(QString companyId) const {
    const HttpResponse response = co_await get(ApiConstants::companyRoles(companyId));
    const Json& list = dataList(response);
    co_return QList<Json>(list.begin(), list.end());
}

QCoro::Task<Department> DepartmentDatasource::createDepartment(DepartmentFields fields) const {
    const HttpResponse response = co_await post(QStringLiteral("/departments"), fields.toJson());
    co_return Department::fromJson(Env::data(Env::body(response.data)));
}

QCoro::Task<Department> DepartmentDatasource::updateDepartment(QString id, DepartmentFields fields) const {
    const HttpResponse response = co_await put(ApiConstants::departmentById(id), fields.toJson());
    co_return Department::fromJson(Env::data(Env::body(response.data)));
}

QCoro::Task<void> DepartmentDatasource::deleteDepartment(QString id) const {
    co_await del(ApiConstants::departmentById(id));
}

const state::Provider<std::shared_ptr<DepartmentDatasource>>& departmentDatasourceProvider() {
    static const state::Provider<std::shared_ptr<DepartmentDatasource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<DepartmentDatasource>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("departmentDatasourceProvider")});
    return provider;
}

}  // namespace hm
