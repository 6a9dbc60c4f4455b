#pragma once

#include <QList>
#include <QString>
#include <utility>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "core/state/provider.h"
#include "data/models/audit_log.h"
#include "data/models/project/project_file.h"

namespace hm {

// The audit trail of one activity, dropped with the last view that shows it.
extern const state::FutureProviderFamily<QList<AuditLog>, QString> activityAuditLogsProvider;
// The activity's folder (created by the backend on first use), keyed by the activity id and its job id (empty
// for the activity's own root folder); dropped with the last view that shows it.
extern const state::FutureProviderFamily<ProjectFolder, std::pair<QString, QString>> activityFolderProvider;

// Whether the user (or else the company) chose to stack the activity page's cards in rows on wide windows.
extern const state::Provider<bool> activityDetailRowsLayoutProvider;

}  // namespace hm
