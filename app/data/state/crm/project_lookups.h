#pragma once

#include <QDebug>
#include <QHash>
#include <QList>
#include <QString>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/datasources/crm_datasource.h"
#include "data/models/project/project_details_bundle.h"
#include "data/models/project/project_estimate.h"
#include "data/models/project/project_pending_warning.h"
#include "data/models/project/project_summary.h"

namespace hm {

// The named values of a job search; an empty text is not sent.
struct ProjectsSearchKey {
    QString clientId;
    QString search;
    bool operator==(const ProjectsSearchKey&) const = default;
};

// The named values of a job list; empty ids and a zero page size are not sent.
struct ProjectsListKey {
    QString accountId;
    QString clientId;
    int perPage = 0;
    bool operator==(const ProjectsListKey&) const = default;
};

inline size_t qHash(const ProjectsSearchKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.clientId, key.search);
}
inline size_t qHash(const ProjectsListKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.accountId, key.clientId, key.perPage);
}
inline QDebug operator<<(QDebug debug, const ProjectsSearchKey& key) {
    return debug << "clientId: " << key.clientId << ", search: " << key.search;
}
inline QDebug operator<<(QDebug debug, const ProjectsListKey& key) {
    return debug << "accountId: " << key.accountId << ", clientId: " << key.clientId
                 << ", perPage: " << key.perPage;
}

// Read-only job lookups. Writes to jobs invalidate them; they belong to the signed-in company and reload
// when it changes. Those not marked otherwise are dropped when no view watches them.
extern const state::FutureProviderFamily<Project, QString> projectDetailProvider;
extern const state::FutureProviderFamily<ProjectSummary, QString> projectSummaryProvider;
// Kept for the whole run.
extern const state::FutureProviderFamily<ProjectDetailsBundle, QString> projectDetailsBundleProvider;
// Page 1 of the jobs matching the search.
extern const state::FutureProviderFamily<QList<Project>, ProjectsSearchKey> projectsSearchProvider;
extern const state::FutureProviderFamily<QList<Project>, ProjectsListKey> projectsListProvider;
// Kept for the whole run.
extern const state::FutureProviderFamily<QList<ProjectEstimate>, QString> projectEstimatesProvider;
extern const state::FutureProviderFamily<ProjectEstimate, QString> projectEstimateDetailProvider;
// The 13 jobs with the most pressing unmet stage requirements.
extern const state::FutureProvider<QList<ProjectPendingWarning>> pendingWarningsProvider;

// Drops every live member of a family (after a write that may touch any of them).
template <class Family, class Container>
void invalidateFamily(Container& container, const Family& family) {
    for (const auto& member : family.liveMembers()) container.invalidate(member);
}

}  // namespace hm
