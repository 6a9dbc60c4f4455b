#include "presentation/features/calendar/state/activity_detail_state.h"

#include "core/state/ref.h"
#include "data/datasources/audit_log_datasource.h"
#include "data/repositories/crm_repository.h"
#include "presentation/shared/state/detail_rows_layout.h"

namespace hm {

const state::FutureProviderFamily<QList<AuditLog>, QString> activityAuditLogsProvider(
    [](state::Ref& ref, const QString& activityId) -> QCoro::Task<QList<AuditLog>> {
        const std::shared_ptr<AuditLogDataSource> source = ref.watch(auditLogDataSourceProvider());
        co_return co_await source->getActivityAuditLogs(activityId);
    },
    {.name = QStringLiteral("activityAuditLogsProvider"), .autoDispose = true});

const state::FutureProviderFamily<ProjectFolder, std::pair<QString, QString>> activityFolderProvider(
    [](state::Ref& ref, const std::pair<QString, QString>& key) -> QCoro::Task<ProjectFolder> {
        const std::shared_ptr<CrmRepository> repository = ref.watch(crmRepositoryProvider());
        const std::optional<QString> projectId =
            key.second.isEmpty() ? std::nullopt : std::optional(key.second);
        co_return co_await repository->getOrCreateActivityFolder(key.first, projectId);
    },
    {.name = QStringLiteral("activityFolderProvider"), .autoDispose = true});

const state::Provider<bool> activityDetailRowsLayoutProvider(
    [](state::Ref& ref) -> bool { return detailRowsLayout(ref); },
    {.name = QStringLiteral("activityDetailRowsLayoutProvider"), .autoDispose = true});

}  // namespace hm
