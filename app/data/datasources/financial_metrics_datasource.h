#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/billing/financial_metrics.h"

namespace hm {

// The financial metrics dashboard of the reports area.
class FinancialMetricsDatasource : public BaseDataSource {
public:
    explicit FinancialMetricsDatasource(std::shared_ptr<ApiClient> client)
        : BaseDataSource(std::move(client)) {}

    // The answer's "data" object is required.
    QCoro::Task<FinancialDashboard> getDashboard(QString period) const;
};

const state::Provider<std::shared_ptr<FinancialMetricsDatasource>>& financialMetricsDatasourceProvider();

}  // namespace hm
