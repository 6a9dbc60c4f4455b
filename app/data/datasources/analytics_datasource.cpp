#include "data/datasources/analytics_datasource.h"

#include "core/config/api_constants.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/query_builder.h"
#include "data/json/json.h"
#include "data/repositories/direct_request.h"

namespace hm {
namespace packs {
namespace {

const HttpHeaders kCsv{{"Accept", "text/csv"}};

}  // namespace

QCoro::Task<Json> AnalyticsRepository::dataOf(QByteArray method, QString path, Json body,
                                              QueryParameters query) const {
    RequestBody request = body.is_null() ? RequestBody() : RequestBody(std::move(body));
    const HttpResponse response = co_await sendDirect(client_, std::move(method), std::move(path),
                                                      std::move(request), std::move(query));
    co_return answers::dataMap(response);
}

QCoro::Task<QByteArray> AnalyticsRepository::csvOf(QByteArray method, QString path, Json body,
                                                   QueryParameters query) const {
    RequestBody request = body.is_null() ? RequestBody() : RequestBody(std::move(body));
    const HttpResponse response = co_await sendDirect(client_, std::move(method), std::move(path),
                                                      std::move(request), std::move(query), kCsv);
    co_return answers::bytes(response);
}

QCoro::Task<Json> AnalyticsRepository::catalog() const {
    co_return co_await dataOf("GET", QStringLiteral("/analytics/packs"));
}

QCoro::Task<Json> AnalyticsRepository::pack(QString packId, QString period,
                                            std::optional<QString> projectId) const {
    QueryBuilder query;
    query.add(QStringLiteral("period"), period).opt(QStringLiteral("project_id"), projectId);
    const Json noBody;
    co_return co_await dataOf("GET", QStringLiteral("/analytics/packs/") + ApiConstants::segment(packId),
                              noBody, query);
}

QCoro::Task<QByteArray> AnalyticsRepository::csv(QString packId, QString period,
                                                 std::optional<QString> projectId) const {
    QueryBuilder query;
    query.add(QStringLiteral("period"), period)
        .add(QStringLiteral("format"), QStringLiteral("csv"))
        .opt(QStringLiteral("project_id"), projectId);
    const Json noBody;
    co_return co_await csvOf("GET", QStringLiteral("/analytics/packs/") + ApiConstants::segment(packId),
                             noBody, query);
}

QCoro::Task<Json> AnalyticsRepository::saveSchedule(Json schedule) const {
    co_return co_await dataOf("POST", QStringLiteral("/analytics/schedules"), std::move(schedule));
}

QCoro::Task<Json> AnalyticsRepository::customCatalog() const {
    co_return co_await dataOf("GET", QStringLiteral("/analytics/custom"));
}

QCoro::Task<Json> AnalyticsRepository::customRun(Json definition) const {
    co_return co_await dataOf("POST", QStringLiteral("/analytics/custom/run"), std::move(definition));
}

QCoro::Task<QByteArray> AnalyticsRepository::customCsv(Json definition) const {
    QueryBuilder query;
    query.add(QStringLiteral("format"), QStringLiteral("csv"));
    co_return co_await csvOf("POST", QStringLiteral("/analytics/custom/run"), std::move(definition), query);
}

QCoro::Task<Json> AnalyticsRepository::customSave(Json savedReport) const {
    co_return co_await dataOf("POST", QStringLiteral("/analytics/custom/saved"), std::move(savedReport));
}

QCoro::Task<void> AnalyticsRepository::customDelete(QString savedReportId) const {
    co_await sendDirect(client_, "DELETE",
                        QStringLiteral("/analytics/custom/saved/") + ApiConstants::segment(savedReportId));
}

const state::Provider<std::shared_ptr<AnalyticsRepository>>& analyticsRepositoryProvider() {
    static const state::Provider<std::shared_ptr<AnalyticsRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<AnalyticsRepository>(watchDirectClient(ref)); },
        {QStringLiteral("analyticsRepositoryProvider")});
    return provider;
}

}  // namespace packs

QString analyticsError(std::exception_ptr failure, const QString& fallback) {
    return answers::firstServerMessage(std::move(failure), fallback);
}

}  // namespace hm
