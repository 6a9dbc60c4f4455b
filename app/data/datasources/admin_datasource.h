#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/admin/admin_live_feed.h"

namespace hm {

// The service operator's back office: dashboard, customer companies, user search, live feed and acting as
// a user. Hands back plain maps; the back office state shapes them. A page answer is {"data": rows}
// followed by every key of the backend's "meta".
class AdminDataSource : public BaseDataSource {
public:
    explicit AdminDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    QCoro::Task<Json> getDashboard() const;
    QCoro::Task<Json> getCompanies(int page, QString search = {}, QString status = {}) const;
    QCoro::Task<Json> getCompanyDetail(QString companyId) const;
    QCoro::Task<Json> searchUsers(int page, QString search = {}) const;
    QCoro::Task<Json> impersonateUser(QString userId) const;
    QCoro::Task<AdminLiveFeed> getLiveFeed(std::optional<QString> after = std::nullopt) const;

    static Json pageAnswer(const Json& body);
};

const state::Provider<std::shared_ptr<AdminDataSource>>& adminDataSourceProvider();

}  // namespace hm
