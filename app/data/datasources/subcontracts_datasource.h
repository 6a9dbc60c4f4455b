#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"

namespace hm {

// A job's subcontracts with their schedules of values, change orders, invoices and waivers. Answers stay
// maps.
class SubcontractsDataSource : public BaseDataSource {
public:
    explicit SubcontractsDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Json>> list(QString projectId) const;
    QCoro::Task<Json> get(QString projectId, QString id) const;
    QCoro::Task<Json> save(QString projectId, std::optional<QString> id, Json body) const;
    // `action` is a path below the subcontract and may hold further segments ("bills/b7/waiver"); the
    // caller builds any id in it with segment().
    QCoro::Task<Json> action(QString projectId, QString id, QString action, Json body = Json()) const;
};

const state::Provider<std::shared_ptr<SubcontractsDataSource>>& subcontractsDataSourceProvider();

}  // namespace hm
