#include "data/models/project/project_phase.h"

#include <QSet>
#include <algorithm>

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ProjectPhase ProjectPhase::fromJson(const Json& json) {
    const JsonReader r(json);
    ProjectPhase p;
    p.id = r.id("id");
    p.projectId = r.id("project_id");
    p.name = r.text("name");
    p.areaIds = r.textList("area_ids");
    p.shapeIds = r.textList("shape_ids");
    p.totalSqft = r.optReal("total_sqft");
    p.stage = r.text("stage");
    p.kanbanStageId = r.optId("kanban_stage_id");
    p.kanbanStage = r.optRecord<KanbanStage>("kanban_stage");
    p.deadlineAt = r.optDate("deadline_at");
    p.sortOrder = r.truncIntOr("sort_order", 0);
    p.total = r.realOr("total", 0);
    return p;
}

Json ProjectPhase::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("project_id", projectId)
        .put("name", name)
        .put("area_ids", areaIds)
        .put("shape_ids", shapeIds)
        .put("total_sqft", totalSqft)
        .put("stage", stage)
        .put("kanban_stage_id", kanbanStageId)
        .put("kanban_stage", kanbanStage)
        .put("deadline_at", deadlineAt)
        .put("sort_order", sortOrder)
        .put("total", total)
        .take();
}

std::optional<ProjectPhase> phaseForAreas(const std::vector<ProjectPhase>& phases,
                                          const QStringList& areaIds) {
    if (areaIds.isEmpty() || phases.empty()) return std::nullopt;
    const QSet<QString> wanted(areaIds.begin(), areaIds.end());
    const ProjectPhase* found = nullptr;
    for (const ProjectPhase& phase : phases) {
        const bool touches = std::any_of(phase.areaIds.begin(), phase.areaIds.end(),
                                         [&](const QString& id) { return wanted.contains(id); });
        if (!touches) continue;
        if (found) return std::nullopt;
        found = &phase;
    }
    return found ? std::optional<ProjectPhase>(*found) : std::nullopt;
}

}  // namespace hm
