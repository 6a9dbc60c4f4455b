#include "presentation/features/project_detail/stage_strip_model.h"

#include <algorithm>
#include <cmath>

namespace hm {
namespace {

QList<KanbanStage> bySortOrder(QList<KanbanStage> stages) {
    std::stable_sort(stages.begin(), stages.end(),
                     [](const KanbanStage& a, const KanbanStage& b) { return a.sortOrder < b.sortOrder; });
    return stages;
}

int roundedPercent(double fraction) {
    return static_cast<int>(std::floor(fraction * 100.0 + 0.5));
}

}  // namespace

bool StageStripModel::isAllowed(const QString& stageId) const {
    return std::any_of(allowedTargets.begin(), allowedTargets.end(),
                       [&](const KanbanStage& stage) { return stage.id == stageId; });
}

bool StageStripModel::showsMoveMenu() const {
    return current && !current->isFinal && !current->isCancelled && !allowedTargets.isEmpty();
}

StageStripModel stageStripModel(const QList<KanbanStage>& stages, const Project& project) {
    StageStripModel model;
    QList<KanbanStage> strip;
    for (const KanbanStage& stage : stages)
        if (stage.isActive && !stage.isCancelled) strip << stage;
    model.stripStages = bySortOrder(strip);

    if (project.kanbanStageId) {
        for (const KanbanStage& stage : stages)
            if (stage.id == *project.kanbanStageId) {
                model.current = stage;
                break;
            }
    }
    if (!model.current) {
        const QString legacy = enumJsonText(project.stage);
        for (const KanbanStage& stage : stages)
            if (stage.slug == legacy) {
                model.current = stage;
                break;
            }
    }
    if (model.current) {
        for (int i = 0; i < model.stripStages.size(); ++i)
            if (model.stripStages[i].id == model.current->id) model.currentIndex = i;
    }
    if (model.stripStages.size() >= 2 && model.currentIndex >= 0) {
        model.fraction = static_cast<double>(model.currentIndex) / (model.stripStages.size() - 1);
        model.percent = roundedPercent(model.fraction);
    }
    if (model.current) {
        const std::optional<QStringList>& named = model.current->allowedTransitions;
        QList<KanbanStage> targets;
        for (const KanbanStage& stage : stages) {
            if (!stage.isActive) continue;
            if (named && !named->isEmpty() ? named->contains(stage.id) : stage.id != model.current->id)
                targets << stage;
        }
        model.allowedTargets = bySortOrder(targets);
    }
    return model;
}

int stageStripCentredOffset(int index, int viewportWidth, int maximum) {
    return std::clamp(index * 90 - viewportWidth / 2 + 45, 0, std::max(0, maximum));
}

const std::vector<ProjectStage>& LegacyStageStrip::stages() {
    static const std::vector<ProjectStage> list = {
        ProjectStage::lead,       ProjectStage::design,       ProjectStage::quoted,   ProjectStage::approved,
        ProjectStage::production, ProjectStage::installation, ProjectStage::completed};
    return list;
}

LegacyStageStrip legacyStageStrip(ProjectStage stage) {
    LegacyStageStrip strip;
    const auto& list = LegacyStageStrip::stages();
    const auto found = std::find(list.begin(), list.end(), stage);
    if (found != list.end()) strip.currentIndex = static_cast<int>(found - list.begin());
    if (strip.currentIndex >= 0) strip.percent = roundedPercent(strip.currentIndex / 6.0);
    if (stage != ProjectStage::completed && stage != ProjectStage::cancelled)
        strip.moves = allowedTransitions(stage);
    return strip;
}

}  // namespace hm
