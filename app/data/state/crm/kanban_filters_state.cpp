#include "data/state/crm/kanban_filters_state.h"

#include "core/state/ref.h"
#include "data/repositories/current_company_id_state.h"

namespace hm {

QString kanbanSortByText(KanbanSortBy sortBy) {
    switch (sortBy) {
        case KanbanSortBy::createdAt:
            return QStringLiteral("KanbanSortBy.createdAt");
        case KanbanSortBy::deadline:
            return QStringLiteral("KanbanSortBy.deadline");
        case KanbanSortBy::priority:
            return QStringLiteral("KanbanSortBy.priority");
        case KanbanSortBy::clientName:
            return QStringLiteral("KanbanSortBy.clientName");
        case KanbanSortBy::daysInStage:
            return QStringLiteral("KanbanSortBy.daysInStage");
    }
    return {};
}

KanbanFilters KanbanFilters::copyWith(const Changes& changes) const {
    KanbanFilters next = *this;
    if (changes.priorities) next.priorities = *changes.priorities;
    if (changes.selectedProjectTypeIds) next.selectedProjectTypeIds = *changes.selectedProjectTypeIds;
    if (changes.showOverdueOnly) next.showOverdueOnly = *changes.showOverdueOnly;
    if (changes.showCancelled) next.showCancelled = *changes.showCancelled;
    if (changes.sortBy) next.sortBy = *changes.sortBy;
    if (changes.sortAscending) next.sortAscending = *changes.sortAscending;
    if (changes.wipLimitsEnabled) next.wipLimitsEnabled = *changes.wipLimitsEnabled;
    if (changes.assignedUserId) next.assignedUserId = changes.assignedUserId;
    if (changes.clearAssignedUserId) next.assignedUserId.reset();
    return next;
}

bool KanbanFilters::hasActiveFilters() const {
    return !priorities.isEmpty() || !selectedProjectTypeIds.isEmpty() || showOverdueOnly ||
           assignedUserId.has_value();
}

KanbanFilters KanbanFiltersNotifier::build(state::Ref& ref) {
    ref.watch(currentCompanyIdProvider);
    return KanbanFilters();
}

void KanbanFiltersNotifier::setSortBy(KanbanSortBy sortBy) {
    KanbanFilters::Changes changes;
    if (sortBy == state().sortBy) {
        changes.sortAscending = !state().sortAscending;
    } else {
        changes.sortBy = sortBy;
        changes.sortAscending = false;
    }
    setState(state().copyWith(changes));
}

void KanbanFiltersNotifier::toggleShowCancelled() {
    KanbanFilters::Changes changes;
    changes.showCancelled = !state().showCancelled;
    setState(state().copyWith(changes));
}

void KanbanFiltersNotifier::toggleShowOverdueOnly() {
    KanbanFilters::Changes changes;
    changes.showOverdueOnly = !state().showOverdueOnly;
    setState(state().copyWith(changes));
}

void KanbanFiltersNotifier::toggleWipLimits() {
    KanbanFilters::Changes changes;
    changes.wipLimitsEnabled = !state().wipLimitsEnabled;
    setState(state().copyWith(changes));
}

void KanbanFiltersNotifier::togglePriority(ProjectPriority priority) {
    QSet<ProjectPriority> priorities = state().priorities;
    if (!priorities.remove(priority)) priorities.insert(priority);
    KanbanFilters::Changes changes;
    changes.priorities = priorities;
    setState(state().copyWith(changes));
}

void KanbanFiltersNotifier::toggleProjectType(const QString& projectTypeId) {
    QSet<QString> ids = state().selectedProjectTypeIds;
    if (!ids.remove(projectTypeId)) ids.insert(projectTypeId);
    KanbanFilters::Changes changes;
    changes.selectedProjectTypeIds = ids;
    setState(state().copyWith(changes));
}

void KanbanFiltersNotifier::setAssignedUserId(const std::optional<QString>& userId) {
    KanbanFilters::Changes changes;
    changes.assignedUserId = userId;
    changes.clearAssignedUserId = !userId.has_value();
    setState(state().copyWith(changes));
}

void KanbanFiltersNotifier::clearFilters() {
    setState(KanbanFilters());
}

const state::NotifierProvider<KanbanFiltersNotifier> kanbanFiltersProvider(state::ProviderOptions{
    QStringLiteral("kanbanFiltersProvider"), true});

}  // namespace hm
