#include "data/repositories/materials_repository.h"

#include "core/config/api_constants.h"
#include "core/network/http_client.h"
#include "data/datasources/answer_tasks.h"
#include "data/repositories/direct_request.h"

namespace hm {
namespace {

QString equipmentPath(const QString& id, const QString& tail) {
    return QStringLiteral("/company-equipment/") + ApiConstants::segment(id) + tail;
}

QString boardPath(const QString& projectId, const QString& tail = {}) {
    return QStringLiteral("/projects/") + ApiConstants::segment(projectId) +
           QStringLiteral("/material-board") + tail;
}

}  // namespace

MaterialsRepository::MaterialsRepository(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

QCoro::Task<Json> MaterialsRepository::equipment() const {
    auto call = sendDirect(client_, "GET", QStringLiteral("/company-equipment"));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> MaterialsRepository::saveEquipment(Json data) const {
    auto call = sendDirect(client_, "POST", QStringLiteral("/company-equipment"), std::move(data));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> MaterialsRepository::logHours(QString id, Json data) const {
    auto call = sendDirect(client_, "POST", equipmentPath(id, QStringLiteral("/hours")), std::move(data));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> MaterialsRepository::scheduleMaintenance(QString id, Json data) const {
    auto call =
        sendDirect(client_, "POST", equipmentPath(id, QStringLiteral("/maintenance")), std::move(data));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> MaterialsRepository::completeMaintenance(QString id, QString maintenanceId) const {
    Json body = {{"completed_on", nullptr}};
    auto call =
        sendDirect(client_, "PATCH",
                   equipmentPath(id, QStringLiteral("/maintenance/") + ApiConstants::segment(maintenanceId)),
                   std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<void> MaterialsRepository::setJobCosting(bool enabled, bool confirmedByUser) const {
    Json body = {{"enabled", enabled}, {"confirmed_by_user", confirmedByUser}};
    auto call =
        sendDirect(client_, "POST", QStringLiteral("/company-equipment/job-costing"), std::move(body));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<Json> MaterialsRepository::board(QString projectId) const {
    auto call = sendDirect(client_, "GET", boardPath(projectId));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> MaterialsRepository::link(QString projectId, Json data) const {
    auto call = sendDirect(client_, "POST", boardPath(projectId, QStringLiteral("/links")), std::move(data));
    return answers::dataMapOf(std::move(call));
}

QString materialsError(std::exception_ptr error, const QString& fallback) {
    return answers::firstServerMessage(std::move(error), fallback);
}

const state::Provider<std::shared_ptr<MaterialsRepository>>& materialsRepositoryProvider() {
    static const state::Provider<std::shared_ptr<MaterialsRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<MaterialsRepository>(watchDirectClient(ref)); });
    return provider;
}

}  // namespace hm
