#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace hm {

class AppLocalizations;

// The configurable cards of the job page, in their declaration (and default) order. The stored form of a
// card is its name; a company switches a card off through the module "project_card." and that name.
enum class ProjectDetailCardId {
    drawing,
    progressTimeline,
    notes,
    schedule,
    phases,
    billing,
    contractsSignOffs,
    inventory,
    checklists,
    files,
    aiVisualizer,
    chat,
};

const QList<ProjectDetailCardId>& allProjectDetailCards();
QString projectDetailCardName(ProjectDetailCardId id);
// Exact, case-sensitive; none for a name that is no card.
std::optional<ProjectDetailCardId> projectDetailCardFromName(const QString& name);
// The label the customise dialog and the company's module settings show.
QString projectDetailCardLabel(const AppLocalizations& texts, ProjectDetailCardId id);
// Cards the page never shows, whatever the preferences say.
bool projectDetailCardNeverShown(ProjectDetailCardId id);

}  // namespace hm
