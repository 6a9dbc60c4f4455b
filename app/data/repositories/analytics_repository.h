#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "core/time/date_time.h"
#include "data/models/billing/analytics_report.h"
#include "data/models/billing/sales_tax_report.h"

namespace hm {

class ApiClient;

// The reports bundle and the sales-tax report for a period or a date range, through ApiClient (outside
// apiCall: failures stay the client's TransportError). The analytics packs have their own repository of the
// same name in hm::packs.
class AnalyticsRepository {
public:
    explicit AnalyticsRepository(std::shared_ptr<ApiClient> client) : client_(std::move(client)) {}

    // Dates travel as ISO-8601 with milliseconds: a local time without a zone, a UTC time with "Z".
    QCoro::Task<AnalyticsReports> getReports(std::optional<DateTime> endDate, QString period,
                                             std::optional<DateTime> startDate) const;
    QCoro::Task<SalesTaxReport> getSalesTaxReport(std::optional<DateTime> endDate, QString period,
                                                  std::optional<DateTime> startDate) const;

private:
    QCoro::Task<Json> dataOf(QString path, std::optional<DateTime> endDate, QString period,
                             std::optional<DateTime> startDate) const;

    std::shared_ptr<ApiClient> client_;
};

const state::Provider<std::shared_ptr<AnalyticsRepository>>& analyticsRepositoryProvider();

}  // namespace hm
