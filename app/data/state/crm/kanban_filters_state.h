#pragma once

#include <QSet>
#include <QString>
#include <optional>

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "data/models/project/project_enums.h"

namespace hm {

// The job board's sort keys.
enum class KanbanSortBy { createdAt, deadline, priority, clientName, daysInStage };

// "KanbanSortBy." followed by the key's name.
QString kanbanSortByText(KanbanSortBy sortBy);

// The board's filters and sort order. Deliberately without equality: every change is a new value that the
// board redraws from.
struct KanbanFilters {
    QSet<ProjectPriority> priorities;
    QSet<QString> selectedProjectTypeIds;
    bool showOverdueOnly = false;
    bool showCancelled = false;
    KanbanSortBy sortBy = KanbanSortBy::priority;
    bool sortAscending = false;
    bool wipLimitsEnabled = false;
    std::optional<QString> assignedUserId;

    // Absent values keep the current ones; `clearAssignedUserId` wins over a given user id.
    struct Changes {
        std::optional<QSet<ProjectPriority>> priorities;
        std::optional<QSet<QString>> selectedProjectTypeIds;
        std::optional<bool> showOverdueOnly;
        std::optional<bool> showCancelled;
        std::optional<KanbanSortBy> sortBy;
        std::optional<bool> sortAscending;
        std::optional<bool> wipLimitsEnabled;
        std::optional<QString> assignedUserId;
        bool clearAssignedUserId = false;
    };
    KanbanFilters copyWith(const Changes& changes) const;

    // Sorting, cancelled columns and work-in-progress limits do not count.
    bool hasActiveFilters() const;
};

// The user's board filters; no backend calls. Back to the defaults when nothing watches it any more and when
// the signed-in company changes (a user filter names a person of the previous company).
class KanbanFiltersNotifier : public state::Notifier<KanbanFilters> {
public:
    KanbanFilters build(state::Ref& ref) override;

    // The current key again flips the direction; another key starts descending.
    void setSortBy(KanbanSortBy sortBy);
    void toggleShowCancelled();
    void toggleShowOverdueOnly();
    void toggleWipLimits();
    void togglePriority(ProjectPriority priority);
    void toggleProjectType(const QString& projectTypeId);
    // None clears the user filter.
    void setAssignedUserId(const std::optional<QString>& userId);
    void clearFilters();
};

extern const state::NotifierProvider<KanbanFiltersNotifier> kanbanFiltersProvider;

}  // namespace hm
