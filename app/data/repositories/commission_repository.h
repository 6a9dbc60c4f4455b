#pragma once

#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/commission_datasource.h"

namespace hm {

// What the commission screens use; the summary without a period.
class CommissionRepository {
public:
    explicit CommissionRepository(std::shared_ptr<CommissionDatasource> source)
        : source_(std::move(source)) {}

    QCoro::Task<FirstPage<CommissionPayable>> getCommissions(
        std::optional<QString> status = std::nullopt) const {
        return source_->getCommissions(std::move(status));
    }
    QCoro::Task<CommissionPayable> getCommission(QString id) const {
        return source_->getCommission(std::move(id));
    }
    QCoro::Task<CommissionSummary> getSummary() const { return source_->getSummary(); }
    QCoro::Task<CommissionPayable> approve(QString id) const { return source_->approve(std::move(id)); }
    QCoro::Task<CommissionPayable> cancel(QString id) const { return source_->cancel(std::move(id)); }
    QCoro::Task<CommissionPayable> markPaid(QString id, Json body) const {
        return source_->markPaid(std::move(id), std::move(body));
    }
    QCoro::Task<CommissionPayable> createManual(Json body) const {
        return source_->createManual(std::move(body));
    }
    QCoro::Task<void> remove(QString id) const { return source_->remove(std::move(id)); }

private:
    std::shared_ptr<CommissionDatasource> source_;
};

// Reads the client once and keeps a data source of its own.
const state::Provider<std::shared_ptr<CommissionRepository>>& commissionRepositoryProvider();

}  // namespace hm
