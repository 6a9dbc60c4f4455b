#include "presentation/features/project_detail/project_detail_layout.h"

#include <algorithm>

#include "core/config/company_modules.h"

namespace hm {
namespace {

using Id = ProjectDetailCardId;
using Item = ProjectPageItem;

// A custom order's card only where it gives one: the phases card needs phases.
bool projectCardGivesCard(Id id, const ProjectPageFacts& facts) {
    return id != Id::phases || facts.hasPhases;
}

void addWhenVisible(QList<Item>& items, Id id, const ProjectPageFacts& facts) {
    if (projectDetailCardVisible(id, facts)) items << Item::of(id);
}

}  // namespace

int projectDetailColumns(int width, bool rows) {
    if (rows) return 1;
    return std::clamp((width - 32 + 16) / 396, 1, 4);
}

bool projectDetailCardVisible(ProjectDetailCardId id, const ProjectPageFacts& facts) {
    if (projectDetailCardNeverShown(id)) return false;
    if (facts.prefs.isHidden(id)) return false;
    return !facts.disabledModules.contains(CompanyModules::projectCardKey(projectDetailCardName(id)));
}

QList<ProjectPageItem> wideProjectPageItems(const ProjectPageFacts& facts, int columns) {
    QList<Item> items{{Item::Kind::header, Id::notes}};
    if (facts.prefs.order) {
        for (Id id : *facts.prefs.order)
            if (projectDetailCardVisible(id, facts) && projectCardGivesCard(id, facts)) items << Item::of(id);
        return items;
    }
    addWhenVisible(items, Id::progressTimeline, facts);
    addWhenVisible(items, Id::notes, facts);
    addWhenVisible(items, Id::chat, facts);
    addWhenVisible(items, Id::schedule, facts);
    if (projectDetailCardVisible(Id::phases, facts))
        items << (facts.hasPhases ? Item::of(Id::phases) : Item{Item::Kind::emptySlot, Id::phases});
    items << Item{Item::Kind::emptySlot, Id::notes};
    addWhenVisible(items, Id::billing, facts);
    addWhenVisible(items, Id::contractsSignOffs, facts);
    if (columns == 1) addWhenVisible(items, Id::checklists, facts);
    return items;
}

QList<ProjectDetailCardId> wideProjectPageTail(const ProjectPageFacts& facts, int columns) {
    if (facts.prefs.order) return {};
    const bool checklist = projectDetailCardVisible(Id::checklists, facts);
    const bool files = projectDetailCardVisible(Id::files, facts);
    QList<Id> tail;
    if (columns > 1 && checklist) tail << Id::checklists;
    if (files) tail << Id::files;
    return tail;
}

QList<ProjectPageItem> narrowProjectPageItems(const ProjectPageFacts& facts) {
    QList<Item> items{{Item::Kind::header, Id::notes}};
    if (facts.prefs.order) {
        if (facts.hasDimensions) items << Item{Item::Kind::dimensions, Id::notes};
        for (Id id : *facts.prefs.order)
            if (projectDetailCardVisible(id, facts) && projectCardGivesCard(id, facts)) items << Item::of(id);
        return items;
    }
    addWhenVisible(items, Id::progressTimeline, facts);
    addWhenVisible(items, Id::schedule, facts);
    if (facts.hasDimensions) items << Item{Item::Kind::dimensions, Id::notes};
    addWhenVisible(items, Id::notes, facts);
    addWhenVisible(items, Id::chat, facts);
    if (facts.hasPhases) addWhenVisible(items, Id::phases, facts);
    for (Id id : {Id::billing, Id::contractsSignOffs, Id::checklists, Id::files})
        addWhenVisible(items, id, facts);
    return items;
}

}  // namespace hm
