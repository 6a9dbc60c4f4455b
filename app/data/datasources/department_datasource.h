#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/json/json_fwd.h"
#include "data/models/department.h"

namespace hm {

// A department as the form sends it. A value that is not given is not sent, also on update, so an edit
// never resets what the user did not touch.
struct DepartmentFields {
    QString name;
    std::optional<QString> description;
    QString color;
    std::optional<QStringList> activityTypes;
    std::optional<QStringList> memberIds;
    std::optional<QStringList> roleIds;
    bool requireClockPhoto = false;
    bool requireClockJustification = false;
    std::optional<bool> showInFilters;

    Json toJson() const;
};

// The company's departments under "/departments", and the company's roles for the department form.
class DepartmentDatasource : public BaseDataSource {
public:
    explicit DepartmentDatasource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    QCoro::Task<QList<Department>> getDepartments() const;
    QCoro::Task<QList<Json>> getCompanyRoles(QString companyId) const;
    QCoro::Task<Department> createDepartment(DepartmentFields fields) const;
    QCoro::Task<Department> updateDepartment(QString id, DepartmentFields fields) const;
    QCoro::Task<void> deleteDepartment(QString id) const;
};

const state::Provider<std::shared_ptr<DepartmentDatasource>>& departmentDatasourceProvider();

}  // namespace hm
