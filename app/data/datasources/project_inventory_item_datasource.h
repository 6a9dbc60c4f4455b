#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/crm/project_inventory_item.h"

namespace hm {

// The inventory items listed on a project.
class ProjectInventoryItemDataSource : public BaseDataSource {
public:
    explicit ProjectInventoryItemDataSource(std::shared_ptr<ApiClient> client)
        : BaseDataSource(std::move(client)) {}

    QCoro::Task<QList<ProjectInventoryItem>> getItems(QString projectId) const;
};

const state::Provider<std::shared_ptr<ProjectInventoryItemDataSource>>&
projectInventoryItemDataSourceProvider();

}  // namespace hm
