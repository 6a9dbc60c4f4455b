#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "presentation/features/project_detail/project_detail_card_id.h"
#include "presentation/features/project_detail/project_detail_preferences.h"

namespace hm {

// One place of the job page's card list.
struct ProjectPageItem {
    enum class Kind { header, dimensions, card, emptySlot };
    Kind kind = Kind::card;
    ProjectDetailCardId card = ProjectDetailCardId::notes;

    static ProjectPageItem of(ProjectDetailCardId id) { return {Kind::card, id}; }
    bool operator==(const ProjectPageItem&) const = default;
};

// What decides the page's arrangement of the loaded job.
struct ProjectPageFacts {
    ProjectDetailPrefs prefs;
    QStringList disabledModules;  // of the signed-in company; empty without one
    bool hasPhases = false;
    bool hasDimensions = false;  // a length or a width
};

// Below this width the cards stack in one list.
inline constexpr int kProjectDetailWideFrom = 900;

// The card columns of a wide page: one when the user shows detail cards in rows, else by the width.
int projectDetailColumns(int width, bool rows);
// Hidden by the user, switched off by the company ("project_card." and the card's name), or never shown.
bool projectDetailCardVisible(ProjectDetailCardId id, const ProjectPageFacts& facts);

// The wide page's column list: the header (with the dimensions card below it in one block) first, then the
// cards; in the default order its empty slots shape the arrangement and the checklist joins only in one
// column.
QList<ProjectPageItem> wideProjectPageItems(const ProjectPageFacts& facts, int columns);
// What follows the columns in the default order: the checklist and files cards that did not go into them
// (side by side when both). Empty with a custom order.
QList<ProjectDetailCardId> wideProjectPageTail(const ProjectPageFacts& facts, int columns);
// The narrow page's list, top to bottom.
QList<ProjectPageItem> narrowProjectPageItems(const ProjectPageFacts& facts);

}  // namespace hm
