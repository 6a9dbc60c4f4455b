#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/state/async_notifier_provider.h"
#include "data/models/project/project_type.h"
#include "data/state/crm/crm_list_notifier.h"

namespace hm {

// The company's job types. Every successful write waits for a full reload; the list is never edited in
// place.
class ProjectTypesNotifier : public CrmListNotifier<ProjectType> {
public:
    // Failures of create, update and delete are logged and reach the caller.
    QCoro::Task<ProjectType> createProjectType(QString name, std::optional<QString> color = std::nullopt,
                                               std::optional<QString> icon = std::nullopt);
    QCoro::Task<ProjectType> updateProjectType(QString id, QString name,
                                               std::optional<QString> color = std::nullopt,
                                               std::optional<QString> icon = std::nullopt);
    QCoro::Task<> deleteProjectType(QString id);
    // False (logged) when the backend refuses; never throws.
    QCoro::Task<bool> reorderProjectTypes(QStringList ids);

protected:
    QCoro::Task<QList<ProjectType>> fetch() override;
};

extern const state::AsyncNotifierProvider<ProjectTypesNotifier> projectTypesProvider;

}  // namespace hm
