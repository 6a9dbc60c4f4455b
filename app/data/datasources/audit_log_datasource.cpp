#include "data/datasources/audit_log_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/json/json.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

// The calendar day of the date-time as it stands, without moving it to UTC.
std::optional<QString> day(const std::optional<DateTime>& value) {
    if (!value) return std::nullopt;
    return value->toIso8601().left(10);
}

QList<AuditLog> entriesOf(const HttpResponse& response) {
    return BaseDataSource::convertAll<AuditLog>(Env::list(Env::find(Env::body(response.data), "data")));
}

}  // namespace

QCoro::Task<AuditLogPage> AuditLogDataSource::getAuditLogs(int page, AuditLogFilters filters) const {
    QueryBuilder query;
    query.add(QStringLiteral("page"), page).add(QStringLiteral("per_page"), kPageSize);
    query.opt(QStringLiteral("causer_id"), filters.causerId)
        .opt(QStringLiteral("subject_type"), filters.subjectType)
        .opt(QStringLiteral("event"), filters.event)
        .opt(QStringLiteral("date_from"), day(filters.startDate))
        .opt(QStringLiteral("date_to"), day(filters.endDate))
        .nonEmpty(QStringLiteral("search"), filters.search);
    const HttpResponse response = co_await get(QStringLiteral("/audit-logs"), query);
    AuditLogPage result;
    result.logs = entriesOf(response);
    const Json* meta = Env::find(response.data, "meta");
    if (meta && meta->is_object()) {
        const qint64 current = Env::count(*meta, "current_page", page);
        const qint64 last = Env::count(*meta, "last_page", page);
        result.hasMore = current < last;
    } else {
        result.hasMore = result.logs.size() == kPageSize;
    }
    co_return result;
}

QCoro::Task<QList<AuditLog>> AuditLogDataSource::trail(QString path) const {
    QueryBuilder query;
    query.add(QStringLiteral("per_page"), 50);
    const HttpResponse response = co_await get(path, query);
    co_return entriesOf(response);
}

QCoro::Task<QList<AuditLog>> AuditLogDataSource::getProjectAuditLogs(QString projectId) const {
    QString path = ApiConstants::projectAuditLogs(projectId);
    return trail(std::move(path));
}

QCoro::Task<QList<AuditLog>> AuditLogDataSource::getClientAuditLogs(QString clientId) const {
    QString path = ApiConstants::clientAuditLogs(clientId);
    return trail(std::move(path));
}

QCoro::Task<QList<AuditLog>> AuditLogDataSource::getActivityAuditLogs(QString activityId) const {
    QString path = ApiConstants::activityAuditLogs(activityId);
    return trail(std::move(path));
}

const state::Provider<std::shared_ptr<AuditLogDataSource>>& auditLogDataSourceProvider() {
    static const state::Provider<std::shared_ptr<AuditLogDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<AuditLogDataSource>(ref.watch(apiClientProvider())); },
        {QStringLiteral("auditLogDataSourceProvider")});
    return provider;
}

}  // namespace hm
