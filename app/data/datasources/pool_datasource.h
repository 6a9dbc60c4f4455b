#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/field/pool_records.h"

namespace hm {

// The pool-service module: pools, technician routes, visits with readings and the backend's chemistry
// plan, monthly billing and the pool-construction schedule template.
class PoolDataSource : public BaseDataSource {
public:
    explicit PoolDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<std::vector<Pool>> list() const;
    QCoro::Task<std::vector<Pool>> route(QString date, std::optional<qint64> techId) const;
    QCoro::Task<Pool> get(QString id) const;
    QCoro::Task<Pool> create(Json body) const;
    QCoro::Task<Pool> update(QString id, Json body) const;
    QCoro::Task<PoolVisit> start(QString poolId, QString date) const;
    QCoro::Task<PoolVisit> save(QString visitId, Json body) const;
    QCoro::Task<PoolVisit> complete(QString visitId) const;
    // A missing technician travels as null under "tech_id".
    QCoro::Task<void> reorder(int weekday, std::optional<qint64> techId, QStringList poolIds) const;
    QCoro::Task<Json> buildTemplate() const;
    QCoro::Task<QList<Json>> billMonth(QString month) const;
};

const state::Provider<std::shared_ptr<PoolDataSource>>& poolDataSourceProvider();

}  // namespace hm
