#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "core/state/async_notifier_provider.h"
#include "data/datasources/crm_datasource.h"
#include "data/models/project/stage_update_result.h"
#include "data/state/crm/crm_list_notifier.h"

namespace hm {

// The first page of the company's jobs and every write to a job. After a write it refreshes or drops exactly
// the holders that show the changed job (its list, the paged list, the job's detail holders, the client's
// and account's job lists, the client's detail and the board's cache). Loads are numbered: only the newest
// one publishes. Dropped when no screen watches it; a company change reloads it.
class ProjectsNotifier : public CrmListNotifier<Project> {
public:
    // Reloads, then asks the paged list to reload (without waiting for it).
    QCoro::Task<> refresh();
    // Failures of the writes below are logged and reach the caller unchanged.
    QCoro::Task<Project> createProject(ProjectFields fields);
    QCoro::Task<Project> updateProject(QString id, ProjectFields fields);
    // Changes only the job's detail; the list keeps its values until another reload.
    QCoro::Task<Project> patchProject(QString id, Json fields);
    QCoro::Task<StageUpdateResult> updateProjectStage(QString id, QString stage,
                                                      StageMoveOptions options = {});
    // Takes the job off the list at once and puts the list back when the backend refuses; never throws.
    QCoro::Task<bool> deleteProject(QString id);
    QCoro::Task<Project> generateProjectCode(QString id);
    QCoro::Task<Project> patchProjectCode(QString id, QString code);

protected:
    QCoro::Task<QList<Project>> fetch() override;

private:
    // The write itself, then (while the holder stands) what must follow it.
    template <class R>
    QCoro::Task<R> writeThen(const char* failurePrefix, std::function<QCoro::Task<R>()> call,
                             std::function<QCoro::Task<>()> after);
    // Finds the job's client when the list did not name it (so its job list can drop the job), then deletes.
    static QCoro::Task<void> deleteOnBackend(std::shared_ptr<CrmRepository> repository, QString id,
                                             std::shared_ptr<QString> clientId);
    void invalidateProjectDetail(const QString& id);
};

extern const state::AsyncNotifierProvider<ProjectsNotifier> projectsProvider;

}  // namespace hm
