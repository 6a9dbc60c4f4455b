#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/catalog/catalog_records.h"

namespace hm {

// The company's catalog of items and assemblies, and the takeoffs measured against it.
class CatalogDataSource : public BaseDataSource {
public:
    explicit CatalogDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<std::vector<CatalogItem>> items(QString q, bool includeInactive = false) const;
    QCoro::Task<CatalogItem> updateItem(QString id, Json data) const;
    QCoro::Task<QByteArray> exportCsv() const;
    QCoro::Task<Json> importCsv(QByteArray bytes, QString name) const;
    QCoro::Task<QList<Json>> trades() const;
    QCoro::Task<Json> importStarter(QStringList trades) const;
    QCoro::Task<std::vector<CatalogAssembly>> assemblies() const;
    QCoro::Task<Json> calculate(QString id, Json inputs, QString locale) const;
    QCoro::Task<std::vector<Takeoff>> takeoffs() const;
    QCoro::Task<Takeoff> takeoff(QString id) const;
    QCoro::Task<Takeoff> createTakeoff(Json data) const;
    // New areas go without an id; saved ones carry theirs.
    QCoro::Task<Takeoff> saveTakeoff(QString id, std::vector<TakeoffArea> areas) const;
    QCoro::Task<Json> estimate(QString id) const;
};

const state::Provider<std::shared_ptr<CatalogDataSource>>& catalogDataSourceProvider();

}  // namespace hm
