#include "data/repositories/job_forecast_repository.h"

#include "core/config/api_constants.h"
#include "core/network/http_client.h"
#include "data/datasources/answer_tasks.h"
#include "data/repositories/direct_request.h"

namespace hm {
namespace {

QString directPath(const QString& projectId, const QString& tail = {}) {
    return QStringLiteral("/projects/") + ApiConstants::segment(projectId) + QStringLiteral("/direct-costs") +
           tail;
}

}  // namespace

JobForecastRepository::JobForecastRepository(std::shared_ptr<HttpClient> client)
    : client_(std::move(client)) {}

QCoro::Task<QList<Json>> JobForecastRepository::directCosts(QString projectId) const {
    auto call = sendDirect(client_, "GET", directPath(projectId));
    return answers::dataItemsOf(std::move(call));
}

QCoro::Task<Json> JobForecastRepository::saveDirect(QString projectId, std::optional<QString> id,
                                                    Json body) const {
    auto call =
        id ? sendDirect(client_, "PATCH",
                        directPath(projectId, QLatin1Char('/') + ApiConstants::segment(*id)), std::move(body))
           : sendDirect(client_, "POST", directPath(projectId), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> JobForecastRepository::voidDirect(QString projectId, QString id) const {
    auto call = sendDirect(client_, "POST",
                           directPath(projectId, QLatin1Char('/') + ApiConstants::segment(id) + "/void"));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> JobForecastRepository::upload(QString projectId, QString id, QByteArray bytes,
                                                QString filename) const {
    MultipartBody form;
    form.addBytes(QStringLiteral("file"), filename, bytes);
    auto call = sendDirect(client_, "POST",
                           directPath(projectId, QLatin1Char('/') + ApiConstants::segment(id) + "/files"),
                           std::move(form));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> JobForecastRepository::forecast(QString projectId) const {
    auto call = sendDirect(client_, "GET",
                           QStringLiteral("/projects/") + ApiConstants::segment(projectId) + "/forecast");
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> JobForecastRepository::saveForecast(QString projectId, QString code, Json body) const {
    const QString path = QStringLiteral("/projects/") + ApiConstants::segment(projectId) + "/forecast/" +
                         ApiConstants::segment(code);
    auto call = sendDirect(client_, "PUT", path, std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> JobForecastRepository::wip() const {
    auto call = sendDirect(client_, "GET", QStringLiteral("/reports/wip"));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<QByteArray> JobForecastRepository::wipCsv() const {
    // Only this request asks for CSV; every other keeps the client's JSON "Accept".
    auto call =
        sendDirect(client_, "GET", QStringLiteral("/reports/wip"), {},
                   {{QStringLiteral("format"), QStringLiteral("csv")}}, HttpHeaders{{"Accept", "text/csv"}});
    return answers::bytesOf(std::move(call));
}

QString jobForecastError(std::exception_ptr error, const QString& fallback) {
    return answers::firstServerMessage(std::move(error), fallback);
}

const state::Provider<std::shared_ptr<JobForecastRepository>>& jobForecastRepositoryProvider() {
    static const state::Provider<std::shared_ptr<JobForecastRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<JobForecastRepository>(watchDirectClient(ref)); });
    return provider;
}

}  // namespace hm
