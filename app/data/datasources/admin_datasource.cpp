#include "data/datasources/admin_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/json/json.h"

namespace hm {

using Env = ResponseEnvelope;

Json AdminDataSource::pageAnswer(const Json& body) {
    const Json* rows = Env::find(Env::body(body), "data");
    if (rows && !rows->is_null() && !rows->is_array()) Env::typeFailure("data", "expected a list");
    Json out = Json::object();
    out["data"] = rows && rows->is_array() ? *rows : Json::array();
    if (const Json* meta = Env::find(body, "meta"); meta && meta->is_object())
        for (const auto& [key, value] : meta->items()) out[key] = value;
    return out;
}

QCoro::Task<Json> AdminDataSource::getDashboard() const {
    const HttpResponse response = co_await get(QStringLiteral("/admin/dashboard"));
    co_return answers::dataMapOrEmpty(response);
}

QCoro::Task<Json> AdminDataSource::getCompanies(int page, QString search, QString status) const {
    QueryBuilder query;
    query.add(QStringLiteral("page"), page)
        .nonEmpty(QStringLiteral("search"), search)
        .nonEmpty(QStringLiteral("status"), status);
    const HttpResponse response = co_await get(QStringLiteral("/admin/companies"), query);
    co_return pageAnswer(response.data);
}

QCoro::Task<Json> AdminDataSource::getCompanyDetail(QString companyId) const {
    const HttpResponse response = co_await get(ApiConstants::adminCompanyDetail(companyId));
    co_return answers::dataMapOrEmpty(response);
}

QCoro::Task<Json> AdminDataSource::searchUsers(int page, QString search) const {
    QueryBuilder query;
    query.add(QStringLiteral("page"), page).nonEmpty(QStringLiteral("search"), search);
    const HttpResponse response = co_await get(QStringLiteral("/admin/users"), query);
    co_return pageAnswer(response.data);
}

QCoro::Task<Json> AdminDataSource::impersonateUser(QString userId) const {
    const HttpResponse response = co_await post(ApiConstants::adminImpersonate(userId));
    co_return answers::dataMapOrEmpty(response);
}

QCoro::Task<AdminLiveFeed> AdminDataSource::getLiveFeed(std::optional<QString> after) const {
    QueryBuilder query;
    query.nonEmpty(QStringLiteral("after"), after);
    const HttpResponse response = co_await get(QStringLiteral("/admin/live-feed"), query);
    co_return AdminLiveFeed::fromJson(answers::dataMapOrEmpty(response));
}

const state::Provider<std::shared_ptr<AdminDataSource>>& adminDataSourceProvider() {
    static const state::Provider<std::shared_ptr<AdminDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<AdminDataSource>(ref.watch(apiClientProvider())); },
        {QStringLiteral("adminDataSourceProvider")});
    return provider;
}

}  // namespace hm
