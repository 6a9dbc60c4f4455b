#include "data/datasources/facility_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/query_builder.h"
#include "data/datasources/record_tasks.h"

namespace hm {

FacilityDataSource::FacilityDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<QList<Facility>> FacilityDataSource::getFacilities(std::optional<bool> active) const {
    auto call = get(QStringLiteral("/facilities"), QueryBuilder().opt(QStringLiteral("active"), active));
    return answers::listOf<Facility>(std::move(call));
}

QCoro::Task<Facility> FacilityDataSource::getFacility(QString id) const {
    auto call = get(ApiConstants::facilityById(id));
    return answers::objectOf<Facility>(std::move(call));
}

QCoro::Task<FacilitiesConsolidatedReport> FacilityDataSource::getConsolidatedReport() const {
    auto call = get(QStringLiteral("/facilities/consolidated-report"));
    return answers::objectOf<FacilitiesConsolidatedReport>(std::move(call));
}

QCoro::Task<Facility> FacilityDataSource::createFacility(CreateFacilityRequest request) const {
    auto call = post(QStringLiteral("/facilities"), request.toJson());
    return answers::objectOf<Facility>(std::move(call));
}

QCoro::Task<Facility> FacilityDataSource::updateFacility(QString id, UpdateFacilityRequest request) const {
    auto call = put(ApiConstants::facilityById(id), request.toJson());
    return answers::objectOf<Facility>(std::move(call));
}

QCoro::Task<void> FacilityDataSource::deleteFacility(QString id) const {
    auto call = del(ApiConstants::facilityById(id));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<Facility> FacilityDataSource::toggleActiveFacility(QString id) const {
    auto call = post(ApiConstants::facilityToggleActive(id));
    return answers::objectOf<Facility>(std::move(call));
}

QCoro::Task<Facility> FacilityDataSource::setMainFacility(QString id) const {
    auto call = post(ApiConstants::facilitySetMain(id));
    return answers::objectOf<Facility>(std::move(call));
}

QCoro::Task<QList<ServiceArea>> FacilityDataSource::getServiceAreas(QString facilityId) const {
    auto call = get(ApiConstants::facilityServiceAreas(facilityId));
    return answers::listOf<ServiceArea>(std::move(call));
}

QCoro::Task<ServiceArea> FacilityDataSource::createServiceArea(QString facilityId, Json body) const {
    auto call = post(ApiConstants::facilityServiceAreas(facilityId), std::move(body));
    return answers::objectOf<ServiceArea>(std::move(call));
}

QCoro::Task<ServiceArea> FacilityDataSource::updateServiceArea(QString facilityId, QString areaId,
                                                               Json body) const {
    auto call = put(ApiConstants::facilityServiceAreaById(facilityId, areaId), std::move(body));
    return answers::objectOf<ServiceArea>(std::move(call));
}

QCoro::Task<void> FacilityDataSource::deleteServiceArea(QString facilityId, QString areaId) const {
    auto call = del(ApiConstants::facilityServiceAreaById(facilityId, areaId));
    return answers::nothingOf(std::move(call));
}

const state::Provider<std::shared_ptr<FacilityDataSource>>& facilityDataSourceProvider() {
    static const state::Provider<std::shared_ptr<FacilityDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<FacilityDataSource>(ref.watch(apiClientProvider())); });
    return provider;
}

}  // namespace hm
