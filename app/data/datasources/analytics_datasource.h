#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <exception>
#include <memory>
#include <optional>

#include "core/network/http_response.h"
#include "core/state/provider.h"
#include "data/json/json_fwd.h"

namespace hm {

class HttpClient;

// The analytics packs and custom reports, on the direct road: failures reach the screens as the HTTP
// client's TransportError, which they word with analyticsError. Its name clashes with the reports
// repository's, so it lives in its own namespace.
namespace packs {

class AnalyticsRepository {
public:
    explicit AnalyticsRepository(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // Its "schedules" hold the weekly e-mail settings.
    QCoro::Task<Json> catalog() const;
    QCoro::Task<Json> pack(QString packId, QString period,
                           std::optional<QString> projectId = std::nullopt) const;
    QCoro::Task<QByteArray> csv(QString packId, QString period,
                                std::optional<QString> projectId = std::nullopt) const;
    QCoro::Task<Json> saveSchedule(Json schedule) const;
    // Its "sources" are what a custom report may use.
    QCoro::Task<Json> customCatalog() const;
    QCoro::Task<Json> customRun(Json definition) const;
    QCoro::Task<QByteArray> customCsv(Json definition) const;
    QCoro::Task<Json> customSave(Json savedReport) const;
    QCoro::Task<void> customDelete(QString savedReportId) const;

private:
    QCoro::Task<Json> dataOf(QByteArray method, QString path, Json body = {},
                             QueryParameters query = {}) const;
    QCoro::Task<QByteArray> csvOf(QByteArray method, QString path, Json body, QueryParameters query) const;

    std::shared_ptr<HttpClient> client_;
};

const state::Provider<std::shared_ptr<AnalyticsRepository>>& analyticsRepositoryProvider();

}  // namespace packs

// The text the packs and custom report screens show for a failure: the first message of a validation
// answer, else the answer's non-empty "message", else `fallback`.
QString analyticsError(std::exception_ptr failure, const QString& fallback);

}  // namespace hm
