#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "data/models/project/project.h"
#include "data/models/project/project_phase.h"

namespace hm {

// The job's measured areas that phases can hold: those with an id, in the job's order.
std::vector<JobAreaSummary> phaseAreasOf(const Project& project);

// Which phase holds each area; when two phases name the same area the later one wins. `exceptPhaseId`
// leaves out the phase being edited.
QHash<QString, QString> phaseOwnersByArea(const std::vector<ProjectPhase>& phases,
                                          const QString& exceptPhaseId = {});

// The phase's square feet: its own figure when it is cut into pieces, else the sum of its areas; none when
// that is not above 0.
std::optional<double> phaseSqft(const ProjectPhase& phase, const std::vector<JobAreaSummary>& areas);

// "3 pieces · 120.5 sqft", "2 area(s) · 15.2 sqft".
QString phaseSubtitle(const ProjectPhase& phase, const std::vector<JobAreaSummary>& areas);

// One phase being composed in the split dialog.
struct PhaseDraft {
    QString name;
    QStringList areaIds;  // in the order they were checked, which is the order sent
};

// The split dialog's drafts and the rules on them, apart from the widgets.
struct SplitPhasesPlan {
    std::vector<JobAreaSummary> areas;
    QHash<QString, QString> ownerByAreaId;
    bool adding = false;  // the job has phases already: the drafts are added to them
    QList<PhaseDraft> drafts;

    // One draft to start with: named after the first free area, holding it, when the job has no phases yet.
    static SplitPhasesPlan start(const Project& project);

    // The areas checked in every draft but `index`.
    QSet<QString> takenBy(int index) const;
    bool canSubmit() const;
    // Some draft takes an area that a phase holds already: the backend must be told to move it.
    bool movesExistingArea() const;
};

}  // namespace hm
