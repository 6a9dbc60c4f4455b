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
#include "data/models/field/landscape_records.h"

namespace hm {

// The landscape and snow module: properties, contracts, crew routes, visits, rain days and snow events.
// Dates are "yyyy-MM-dd".
class LandscapeDataSource : public BaseDataSource {
public:
    explicit LandscapeDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<std::vector<LsProperty>> list() const;
    QCoro::Task<std::vector<LsProperty>> route(QString date, std::optional<QString> crewId) const;
    QCoro::Task<LsProperty> get(QString id) const;
    QCoro::Task<LsProperty> create(Json body) const;
    QCoro::Task<LsProperty> update(QString id, Json body) const;
    QCoro::Task<Json> addContract(QString propertyId, Json body) const;
    QCoro::Task<Json> updateContract(QString contractId, Json body) const;
    QCoro::Task<QList<Json>> renew(double percent) const;
    QCoro::Task<QList<Json>> bill() const;
    QCoro::Task<LsVisit> start(QString propertyId, QString date) const;
    QCoro::Task<LsVisit> visit(QString id) const;
    QCoro::Task<LsVisit> save(QString id, Json body) const;
    QCoro::Task<LsVisit> complete(QString id) const;
    // None when the backend has no reading for that time.
    QCoro::Task<std::optional<Json>> weather(QString visitId, QString at) const;
    QCoro::Task<QList<Json>> chemicals(QString from, QString to) const;
    // A missing crew travels as null under "crew_id".
    QCoro::Task<void> reorder(int weekday, std::optional<QString> crewId, QStringList propertyIds) const;
    QCoro::Task<void> optimize(int weekday, std::optional<QString> crewId) const;
    QCoro::Task<Json> rainDay(QString date, std::optional<QString> crewId) const;
    QCoro::Task<QList<Json>> snowEvents() const;
    QCoro::Task<Json> openSnow(QString date, double inches, std::optional<QString> name) const;
    QCoro::Task<QList<Json>> closeSnow(QString id) const;
};

const state::Provider<std::shared_ptr<LandscapeDataSource>>& landscapeDataSourceProvider();

}  // namespace hm
