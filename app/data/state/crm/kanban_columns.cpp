#include "data/state/crm/kanban_columns.h"

#include <algorithm>

namespace hm {

namespace {

int priorityRank(ProjectPriority priority) {
    switch (priority) {
        case ProjectPriority::urgent:
            return 0;
        case ProjectPriority::high:
            return 1;
        case ProjectPriority::medium:
            return 2;
        case ProjectPriority::low:
            return 3;
    }
    return 2;
}

template <class T>
int compareValues(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

qint64 createdMicros(const Project& project, const DateTime& now) {
    return project.createdAt.value_or(now).microsecondsSinceEpoch();
}

QString clientNameOf(const Project& project) {
    return project.client ? project.client->name : QString();
}

// The natural order of each key, before the direction is applied.
int naturalOrder(const Project& a, const Project& b, KanbanSortBy sortBy, const DateTime& now) {
    switch (sortBy) {
        case KanbanSortBy::createdAt:
            return compareValues(createdMicros(b, now), createdMicros(a, now));
        case KanbanSortBy::deadline:
            if (!a.deadline && !b.deadline) return 0;
            if (!a.deadline) return 1;
            if (!b.deadline) return -1;
            return compareValues(a.deadline->microsecondsSinceEpoch(), b.deadline->microsecondsSinceEpoch());
        case KanbanSortBy::priority: {
            const int byRank = compareValues(priorityRank(a.priority), priorityRank(b.priority));
            return byRank != 0 ? byRank : compareValues(createdMicros(b, now), createdMicros(a, now));
        }
        case KanbanSortBy::clientName:
            return compareValues(clientNameOf(a), clientNameOf(b));
        case KanbanSortBy::daysInStage:
            return compareValues(b.daysInStage, a.daysInStage);
    }
    return 0;
}

bool isCancelledCard(const Project& card) {
    if (card.kanbanStage) return card.kanbanStage->isCancelled;
    return card.stage == ProjectStage::cancelled;
}

QString columnKeyOf(const Project& card) {
    if (card.kanbanStage && !card.kanbanStage->slug.isEmpty()) return card.kanbanStage->slug;
    return enumNameText(card.stage);
}

QList<Project> filtered(const QList<Project>& projects, const KanbanFilters& filters) {
    QList<Project> kept;
    for (const Project& project : projects) {
        if (passesKanbanFilters(project, filters)) kept.append(project);
    }
    return kept;
}

}  // namespace

bool passesKanbanFilters(const Project& project, const KanbanFilters& filters) {
    if (!filters.priorities.isEmpty() && !filters.priorities.contains(project.priority)) return false;
    if (!filters.selectedProjectTypeIds.isEmpty()) {
        const bool shared = std::any_of(
            project.projectTypes.begin(), project.projectTypes.end(),
            [&](const ProjectType& type) { return filters.selectedProjectTypeIds.contains(type.id); });
        if (!shared) return false;
    }
    if (filters.showOverdueOnly && !project.isOverdue) return false;
    if (filters.assignedUserId && project.assignedTo != filters.assignedUserId) return false;
    return true;
}

int compareKanbanCards(const Project& a, const Project& b, const KanbanFilters& filters,
                       const DateTime& now) {
    const int natural = naturalOrder(a, b, filters.sortBy, now);
    return filters.sortAscending ? -natural : natural;
}

QList<Project> expandPhaseCards(const Project& project) {
    if (project.phases.empty()) return {project};
    QList<Project> cards;
    for (const ProjectPhase& phase : project.phases) {
        Project card = project;
        card.kanbanStageId = phase.kanbanStageId ? phase.kanbanStageId : project.kanbanStageId;
        card.kanbanStage = phase.kanbanStage ? phase.kanbanStage : project.kanbanStage;
        card.deadline = phase.deadlineAt ? phase.deadlineAt : project.deadline;
        card.activePhase = phase;
        cards.append(std::move(card));
    }
    return cards;
}

KanbanColumns groupByKanbanStage(const QList<Project>& projects, const KanbanFilters& filters,
                                 const DateTime& now) {
    KanbanColumns columns;
    for (const Project& project : filtered(projects, filters)) {
        for (Project& card : expandPhaseCards(project)) {
            if (isCancelledCard(card) && !filters.showCancelled) continue;
            const QString key = columnKeyOf(card);
            auto column = std::find_if(columns.begin(), columns.end(),
                                       [&](const KanbanColumn& existing) { return existing.key == key; });
            if (column == columns.end()) {
                columns.append(KanbanColumn{key, {}});
                column = columns.end() - 1;
            }
            column->cards.append(std::move(card));
        }
    }
    // The board position is the user's own order and is never reversed; the sort only breaks its ties.
    for (KanbanColumn& column : columns) {
        std::stable_sort(column.cards.begin(), column.cards.end(), [&](const Project& a, const Project& b) {
            if (a.kanbanOrder != b.kanbanOrder) return a.kanbanOrder < b.kanbanOrder;
            return compareKanbanCards(a, b, filters, now) < 0;
        });
    }
    return columns;
}

ProjectStageColumns groupByProjectStage(const QList<Project>& projects, const KanbanFilters& filters,
                                        const DateTime& now) {
    const QList<Project> kept = filtered(projects, filters);
    ProjectStageColumns columns;
    for (const auto& entry : EnumTraits<ProjectStage>::entries) {
        const ProjectStage stage = entry.value;
        if (stage == ProjectStage::cancelled && !filters.showCancelled) continue;
        ProjectStageColumn column{stage, {}};
        for (const Project& project : kept) {
            if (project.stage == stage) column.projects.append(project);
        }
        std::stable_sort(
            column.projects.begin(), column.projects.end(),
            [&](const Project& a, const Project& b) { return compareKanbanCards(a, b, filters, now) < 0; });
        columns.append(std::move(column));
    }
    return columns;
}

}  // namespace hm
