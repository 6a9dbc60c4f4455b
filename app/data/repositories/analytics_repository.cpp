#include "data/repositories/analytics_repository.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/query_builder.h"
#include "data/json/json.h"

namespace hm {

QCoro::Task<Json> AnalyticsRepository::dataOf(QString path, std::optional<DateTime> endDate, QString period,
                                              std::optional<DateTime> startDate) const {
    QueryBuilder query;
    query.add(QStringLiteral("period"), period);
    if (startDate) query.add(QStringLiteral("start_date"), startDate->toIso8601());
    if (endDate) query.add(QStringLiteral("end_date"), endDate->toIso8601());
    const HttpResponse response = co_await client_->get(path, query);
    co_return answers::dataMapOrEmpty(response);
}

QCoro::Task<AnalyticsReports> AnalyticsRepository::getReports(std::optional<DateTime> endDate, QString period,
                                                              std::optional<DateTime> startDate) const {
    const Json data =
        co_await dataOf(QStringLiteral("/analytics/reports"), endDate, std::move(period), startDate);
    co_return AnalyticsReports::fromJson(data);
}

QCoro::Task<SalesTaxReport> AnalyticsRepository::getSalesTaxReport(std::optional<DateTime> endDate,
                                                                   QString period,
                                                                   std::optional<DateTime> startDate) const {
    const Json data =
        co_await dataOf(QStringLiteral("/analytics/sales-tax"), endDate, std::move(period), startDate);
    co_return SalesTaxReport::fromJson(data);
}

const state::Provider<std::shared_ptr<AnalyticsRepository>>& analyticsRepositoryProvider() {
    static const state::Provider<std::shared_ptr<AnalyticsRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<AnalyticsRepository>(ref.watch(apiClientProvider())); },
        {QStringLiteral("analyticsRepositoryProvider")});
    return provider;
}

}  // namespace hm
