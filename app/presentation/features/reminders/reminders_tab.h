#pragma once

#include <QWidget>
#include <functional>

#include "data/state/crm/reminders_state.h"
#include "presentation/features/reminders/reminder_card.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// One tab of the reminders screen: the reminders of its filters, flat (Today: only today's) or grouped
// under day headers, with the tab's own empty, loading and error views.
class RemindersTab : public QWidget {
public:
    enum class Kind { today, pending, all };
    RemindersTab(state::ProviderContainer& container, Kind kind, ReminderCard::Handlers handlers,
                 std::function<void()> retry, QWidget* parent = nullptr);

    // Follows the reminders of these filters from now on.
    void setKey(const RemindersKey& key);
    const RemindersKey& key() const { return key_; }

private:
    void show(const QList<DeadlineReminder>& reminders);

    state::ProviderContainer& container_;
    Kind kind_;
    ReminderCard::Handlers handlers_;
    std::function<void()> retry_;
    RemindersKey key_;
    state::Watcher* watcher_;
    QVBoxLayout* column_;
};

}  // namespace hm
