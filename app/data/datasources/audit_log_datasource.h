#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "core/time/date_time.h"
#include "data/datasources/base_datasource.h"
#include "data/models/audit_log.h"

namespace hm {

// One page of the company-wide audit log.
struct AuditLogPage {
    QList<AuditLog> logs;
    bool hasMore = false;
};

// The filters of the company-wide audit log; a filter that is not given is not sent.
struct AuditLogFilters {
    std::optional<QString> causerId;
    std::optional<QString> subjectType;
    std::optional<QString> event;
    std::optional<DateTime> startDate;
    std::optional<DateTime> endDate;
    QString search;
};

// The backend's audit trail: the company-wide log page by page, and the trail of one project, client or
// scheduled activity (its first 50 entries).
class AuditLogDataSource : public BaseDataSource {
public:
    explicit AuditLogDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    static constexpr int kPageSize = 30;

    QCoro::Task<AuditLogPage> getAuditLogs(int page, AuditLogFilters filters) const;
    QCoro::Task<QList<AuditLog>> getProjectAuditLogs(QString projectId) const;
    QCoro::Task<QList<AuditLog>> getClientAuditLogs(QString clientId) const;
    QCoro::Task<QList<AuditLog>> getActivityAuditLogs(QString activityId) const;

private:
    QCoro::Task<QList<AuditLog>> trail(QString path) const;
};

const state::Provider<std::shared_ptr<AuditLogDataSource>>& auditLogDataSourceProvider();

}  // namespace hm
