#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/billing/commission_payable.h"

namespace hm {

// Commissions owed for orders, quotes and invoices.
class CommissionDatasource : public BaseDataSource {
public:
    explicit CommissionDatasource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    // The first page of 20; `hasMore` says the backend holds more.
    QCoro::Task<FirstPage<CommissionPayable>> getCommissions(
        std::optional<QString> status = std::nullopt) const;
    QCoro::Task<CommissionPayable> getCommission(QString id) const;
    // Dates as "yyyy-MM-dd".
    QCoro::Task<CommissionSummary> getSummary(std::optional<QString> dateFrom = std::nullopt,
                                              std::optional<QString> dateTo = std::nullopt) const;
    QCoro::Task<CommissionPayable> approve(QString id) const;
    QCoro::Task<CommissionPayable> cancel(QString id) const;
    // {"amount", "payment_method", "payment_reference"}
    QCoro::Task<CommissionPayable> markPaid(QString id, Json body) const;
    QCoro::Task<CommissionPayable> createManual(Json body) const;
    QCoro::Task<void> remove(QString id) const;  // DELETE /commissions/{id}

private:
    QCoro::Task<CommissionPayable> commissionOf(Request request) const;
};

const state::Provider<std::shared_ptr<CommissionDatasource>>& commissionDatasourceProvider();

}  // namespace hm
