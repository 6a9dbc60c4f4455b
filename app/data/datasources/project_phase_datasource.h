#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/project/project_phase.h"

namespace hm {

// A phase to create when a phase is split.
struct NewProjectPhase {
    QStringList areaIds;
    QString name;
    QStringList shapeIds;
    std::optional<double> totalSqft;  // not sent by a split
};

// The phases of a project.
class ProjectPhaseDatasource : public BaseDataSource {
public:
    explicit ProjectPhaseDatasource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    QCoro::Task<QList<ProjectPhase>> list(QString projectId) const;
    QCoro::Task<ProjectPhase> update(QString phaseId, Json fields) const;
    QCoro::Task<void> remove(QString phaseId) const;  // DELETE /phases/{id}
    QCoro::Task<QList<ProjectPhase>> split(QString projectId, QList<NewProjectPhase> phases,
                                           bool reassign) const;
};

const state::Provider<std::shared_ptr<ProjectPhaseDatasource>>& projectPhaseDatasourceProvider();

}  // namespace hm
