#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/scheduling/facility.h"
#include "data/models/scheduling/service_area.h"

namespace hm {

// The company's facilities (one of them the main one) and the service areas each facility works in.
class FacilityDataSource : public BaseDataSource {
public:
    explicit FacilityDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Facility>> getFacilities(std::optional<bool> active = std::nullopt) const;
    QCoro::Task<Facility> getFacility(QString id) const;
    QCoro::Task<FacilitiesConsolidatedReport> getConsolidatedReport() const;
    QCoro::Task<Facility> createFacility(CreateFacilityRequest request) const;
    QCoro::Task<Facility> updateFacility(QString id, UpdateFacilityRequest request) const;
    QCoro::Task<void> deleteFacility(QString id) const;
    QCoro::Task<Facility> toggleActiveFacility(QString id) const;
    QCoro::Task<Facility> setMainFacility(QString id) const;
    QCoro::Task<QList<ServiceArea>> getServiceAreas(QString facilityId) const;
    QCoro::Task<ServiceArea> createServiceArea(QString facilityId, Json body) const;
    QCoro::Task<ServiceArea> updateServiceArea(QString facilityId, QString areaId, Json body) const;
    QCoro::Task<void> deleteServiceArea(QString facilityId, QString areaId) const;
};

const state::Provider<std::shared_ptr<FacilityDataSource>>& facilityDataSourceProvider();

}  // namespace hm
