#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/models/project/kanban_stage.h"

namespace hm {

// A named part of one job (a group of its areas and the shapes on them) that moves along the board on
// its own.
struct ProjectPhase {
    QString id;
    QString projectId;
    QString name;
    QStringList areaIds;
    QStringList shapeIds;
    std::optional<double> totalSqft;
    QString stage;
    std::optional<QString> kanbanStageId;
    std::optional<KanbanStage> kanbanStage;
    std::optional<DateTime> deadlineAt;
    qint64 sortOrder = 0;
    double total = 0;

    static ProjectPhase fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ProjectPhase&) const = default;
};

// The one phase whose areas touch `areaIds`; none when no phase or several do, or when either list is
// empty.
std::optional<ProjectPhase> phaseForAreas(const std::vector<ProjectPhase>& phases,
                                          const QStringList& areaIds);

}  // namespace hm
