#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <exception>
#include <memory>

#include "core/state/provider.h"
#include "data/json/json_fwd.h"

namespace hm {

class HttpClient;

// The company's equipment and a job's material board, on the direct road; answers stay maps.
class MaterialsRepository {
public:
    explicit MaterialsRepository(std::shared_ptr<HttpClient> client);

    QCoro::Task<Json> equipment() const;
    QCoro::Task<Json> saveEquipment(Json data) const;
    QCoro::Task<Json> logHours(QString id, Json data) const;
    QCoro::Task<Json> scheduleMaintenance(QString id, Json data) const;
    QCoro::Task<Json> completeMaintenance(QString id, QString maintenanceId) const;
    // `confirmedByUser` is the user's answer to the switch's confirmation, sent as it is.
    QCoro::Task<void> setJobCosting(bool enabled, bool confirmedByUser) const;
    QCoro::Task<Json> board(QString projectId) const;
    QCoro::Task<Json> link(QString projectId, Json data) const;

private:
    std::shared_ptr<HttpClient> client_;
};

QString materialsError(std::exception_ptr error, const QString& fallback);

const state::Provider<std::shared_ptr<MaterialsRepository>>& materialsRepositoryProvider();

}  // namespace hm
