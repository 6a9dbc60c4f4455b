#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/crm/trash_item.h"

namespace hm {

// One page of deleted records; more to load while `currentPage` is below `lastPage`.
struct PaginatedTrash {
    QList<TrashItem> data;
    qint64 currentPage = 1;
    qint64 lastPage = 1;
};

// The backend's trash: counts per kind, pages of deleted records, who deleted them, and restoring one.
// `type` is the slug of a TrashEntityType.
class TrashDatasource : public BaseDataSource {
public:
    explicit TrashDatasource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    QCoro::Task<QMap<QString, qint64>> getSummary() const;
    QCoro::Task<PaginatedTrash> getTrash(QString type, std::optional<QString> deletedBy, int page,
                                         QString period, QString search, QString sort) const;
    QCoro::Task<QList<TrashDeletedBy>> getDeleters(QString type) const;
    QCoro::Task<void> restore(QString type, QString id) const;
};

const state::Provider<std::shared_ptr<TrashDatasource>>& trashDatasourceProvider();

}  // namespace hm
