#include "data/datasources/commission_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"

namespace hm {

QCoro::Task<CommissionPayable> CommissionDatasource::commissionOf(Request request) const {
    const HttpResponse response = co_await send(std::move(request));
    co_return CommissionPayable::fromJson(ResponseEnvelope::data(response.data));
}

QCoro::Task<FirstPage<CommissionPayable>> CommissionDatasource::getCommissions(
    std::optional<QString> status) const {
    const QueryParameters query = QueryBuilder()
                                      .opt(QStringLiteral("status"), status)
                                      .add(QStringLiteral("page"), 1)
                                      .add(QStringLiteral("per_page"), 20);
    const QString path = QStringLiteral("/commissions");
    const HttpResponse response = co_await get(path, query);
    const Json* data = ResponseEnvelope::find(ResponseEnvelope::body(response.data), "data");
    if (!data || !data->is_array()) ResponseEnvelope::typeFailure("data", "expected a list");
    co_return parseFirstPage<CommissionPayable>(response, &CommissionPayable::fromJson);
}

QCoro::Task<CommissionPayable> CommissionDatasource::getCommission(QString id) const {
    Request request{Method::Get, ApiConstants::commissionById(id), {}, {}, std::nullopt};
    return commissionOf(std::move(request));
}

QCoro::Task<CommissionSummary> CommissionDatasource::getSummary(std::optional<QString> dateFrom,
                                                                std::optional<QString> dateTo) const {
    const QueryParameters query =
        QueryBuilder().opt(QStringLiteral("date_from"), dateFrom).opt(QStringLiteral("date_to"), dateTo);
    const QString path = QStringLiteral("/commissions/summary");
    const HttpResponse response = co_await get(path, query);
    co_return CommissionSummary::fromJson(ResponseEnvelope::data(response.data));
}

QCoro::Task<CommissionPayable> CommissionDatasource::approve(QString id) const {
    Request request{Method::Put, ApiConstants::commissionApprove(id), {}, {}, std::nullopt};
    return commissionOf(std::move(request));
}

QCoro::Task<CommissionPayable> CommissionDatasource::cancel(QString id) const {
    Request request{Method::Put, ApiConstants::commissionCancel(id), {}, {}, std::nullopt};
    return commissionOf(std::move(request));
}

QCoro::Task<CommissionPayable> CommissionDatasource::markPaid(QString id, Json body) const {
    Request request{
        Method::Put, ApiConstants::commissionMarkPaid(id), {}, RequestBody(std::move(body)), std::nullopt};
    return commissionOf(std::move(request));
}

QCoro::Task<CommissionPayable> CommissionDatasource::createManual(Json body) const {
    Request request{
        Method::Post, QStringLiteral("/commissions"), {}, RequestBody(std::move(body)), std::nullopt};
    return commissionOf(std::move(request));
}

QCoro::Task<void> CommissionDatasource::remove(QString id) const {
    const QString path = ApiConstants::commissionById(id);
    co_await del(path);
}

const state::Provider<std::shared_ptr<CommissionDatasource>>& commissionDatasourceProvider() {
    static const state::Provider<std::shared_ptr<CommissionDatasource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<CommissionDatasource>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("commissionDatasourceProvider")});
    return provider;
}

}  // namespace hm
