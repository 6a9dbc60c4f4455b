#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"

namespace hm {

// Who may see a job: the company's job-level access switch and each job's team with its job roles
// ("manager", "member", "viewer").
class ProjectAccessDataSource : public BaseDataSource {
public:
    explicit ProjectAccessDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    // {"enabled", "can_manage", "can_toggle", "team": [...]}
    QCoro::Task<Json> team(QString projectId) const;
    // `members`: one {"user_id", "role"} per user with a job role.
    QCoro::Task<Json> save(QString projectId, Json members) const;
    // True only when the answer's "data"."enabled" is exactly true.
    QCoro::Task<bool> toggle(bool enabled) const;
};

const state::Provider<std::shared_ptr<ProjectAccessDataSource>>& projectAccessDataSourceProvider();

}  // namespace hm
