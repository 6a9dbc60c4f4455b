#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/state/crm/reminders_state.h"

class QTabBar;

namespace hm {

namespace state {
class ProviderContainer;
}
class RemindersTab;

// The company's deadline reminders of jobs and estimates in three tabs (Today, Pending, All), by day,
// filtered by status and type; a pending one can be edited, rescheduled, cancelled or deleted, and a
// reminder opens its job or estimate.
class RemindersScreen : public QWidget {
public:
    struct Hooks {
        std::function<void(const QString& route)> push;
        // The reschedule date picker: the initial day and the limits; none when dismissed.
        std::function<std::optional<QDate>(QWidget*, QDate initial, QDate first, QDate last)> pickDate;
    };
    RemindersScreen(state::ProviderContainer& container, Hooks hooks = {}, QWidget* parent = nullptr);

    const RemindersKey& filters() const { return filters_; }
    RemindersTab* tab(int index) const;
    QTabBar* tabBar() const { return tabBar_; }

    void applyFilters(const RemindersKey& filters);
    void onFilterChanged();
    void onReminderTap(const DeadlineReminder& reminder);
    QCoro::Task<void> onReminderAction(DeadlineReminder reminder, QString action);

private:
    void showFilterDialog();
    void watchTabs();

    state::ProviderContainer& container_;
    Hooks hooks_;
    RemindersKey filters_;
    QTabBar* tabBar_;
    QList<RemindersTab*> tabs_;
};

}  // namespace hm
