#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/provider.h"
#include "data/json/json_fwd.h"

namespace hm {

class HttpClient;

// Direct costs, cost forecast and the work-in-progress report, on the direct road; answers stay maps.
class JobForecastRepository {
public:
    explicit JobForecastRepository(std::shared_ptr<HttpClient> client);

    QCoro::Task<QList<Json>> directCosts(QString projectId) const;
    QCoro::Task<Json> saveDirect(QString projectId, std::optional<QString> id, Json body) const;
    QCoro::Task<Json> voidDirect(QString projectId, QString id) const;
    QCoro::Task<Json> upload(QString projectId, QString id, QByteArray bytes, QString filename) const;
    QCoro::Task<Json> forecast(QString projectId) const;
    QCoro::Task<Json> saveForecast(QString projectId, QString code, Json body) const;
    QCoro::Task<Json> wip() const;
    QCoro::Task<QByteArray> wipCsv() const;

private:
    std::shared_ptr<HttpClient> client_;
};

// The text the forecast screens show for a failure (the same rule as changeEventError).
QString jobForecastError(std::exception_ptr error, const QString& fallback);

const state::Provider<std::shared_ptr<JobForecastRepository>>& jobForecastRepositoryProvider();

}  // namespace hm
