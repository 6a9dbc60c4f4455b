#include "presentation/features/project_phases/phase_plan.h"

#include "presentation/common/support/ui_text.h"

namespace hm {

std::vector<JobAreaSummary> phaseAreasOf(const Project& project) {
    std::vector<JobAreaSummary> areas;
    if (!project.jobAreas) return areas;
    for (const JobAreaSummary& area : project.jobAreas->areas) {
        if (area.id && !area.id->isEmpty()) areas.push_back(area);
    }
    return areas;
}

QHash<QString, QString> phaseOwnersByArea(const std::vector<ProjectPhase>& phases,
                                          const QString& exceptPhaseId) {
    QHash<QString, QString> owners;
    for (const ProjectPhase& phase : phases) {
        if (!exceptPhaseId.isEmpty() && phase.id == exceptPhaseId) continue;
        for (const QString& areaId : phase.areaIds) owners.insert(areaId, phase.name);
    }
    return owners;
}

std::optional<double> phaseSqft(const ProjectPhase& phase, const std::vector<JobAreaSummary>& areas) {
    if (!phase.shapeIds.isEmpty() && phase.totalSqft && *phase.totalSqft > 0) return *phase.totalSqft;
    double sum = 0;
    for (const JobAreaSummary& area : areas) {
        if (area.id && phase.areaIds.contains(*area.id)) sum += area.totalAreaSqft;
    }
    return sum > 0 ? std::optional<double>(sum) : std::nullopt;
}

QString phaseSubtitle(const ProjectPhase& phase, const std::vector<JobAreaSummary>& areas) {
    const AppLocalizations& texts = uiTexts();
    QString subtitle = phase.shapeIds.isEmpty() ? texts.phaseAreaCount(int(phase.areaIds.size()))
                                                : texts.piecesCount(int(phase.shapeIds.size()));
    if (const std::optional<double> sqft = phaseSqft(phase, areas))
        subtitle += QStringLiteral(" · ") + QString::number(*sqft, 'f', 1) + QStringLiteral(" sqft");
    return subtitle;
}

SplitPhasesPlan SplitPhasesPlan::start(const Project& project) {
    SplitPhasesPlan plan;
    plan.areas = phaseAreasOf(project);
    plan.ownerByAreaId = phaseOwnersByArea(project.phases);
    plan.adding = !project.phases.empty();
    PhaseDraft draft;
    if (!plan.adding) {
        for (const JobAreaSummary& area : plan.areas) {
            if (plan.ownerByAreaId.contains(*area.id)) continue;
            draft.name = area.name;
            draft.areaIds << *area.id;
            break;
        }
    }
    plan.drafts << draft;
    return plan;
}

QSet<QString> SplitPhasesPlan::takenBy(int index) const {
    QSet<QString> taken;
    for (int i = 0; i < drafts.size(); ++i) {
        if (i == index) continue;
        for (const QString& id : drafts[i].areaIds) taken.insert(id);
    }
    return taken;
}

bool SplitPhasesPlan::canSubmit() const {
    for (const PhaseDraft& draft : drafts) {
        if (draft.name.trimmed().isEmpty()) return false;
    }
    return !drafts.isEmpty();
}

bool SplitPhasesPlan::movesExistingArea() const {
    for (const PhaseDraft& draft : drafts) {
        for (const QString& id : draft.areaIds) {
            if (ownerByAreaId.contains(id)) return true;
        }
    }
    return false;
}

}  // namespace hm
