#include "data/datasources/financial_metrics_datasource.h"

#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/json/json.h"

namespace hm {

QCoro::Task<FinancialDashboard> FinancialMetricsDatasource::getDashboard(QString period) const {
    QueryBuilder query;
    query.add(QStringLiteral("period"), period);
    const HttpResponse response = co_await get(QStringLiteral("/analytics/financial/dashboard"), query);
    co_return FinancialDashboard::fromJson(answers::dataMap(response));
}

const state::Provider<std::shared_ptr<FinancialMetricsDatasource>>& financialMetricsDatasourceProvider() {
    static const state::Provider<std::shared_ptr<FinancialMetricsDatasource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<FinancialMetricsDatasource>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("financialMetricsDatasourceProvider")});
    return provider;
}

}  // namespace hm
