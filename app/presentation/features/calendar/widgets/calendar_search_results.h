#pragma once

#include <QWidget>

#include "presentation/features/calendar/state/calendar_data_key.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// The activities matching the calendar's search and filters, one row each; a row opens the activity.
class CalendarSearchResults : public QWidget {
public:
    explicit CalendarSearchResults(state::ProviderContainer& container, QWidget* parent = nullptr);
    void search(const ActivitySearchKey& key);

private:
    void showRows(const QList<ScheduledActivity>& activities);

    state::ProviderContainer& container_;
    QVBoxLayout* column_;
    state::Watcher* watcher_;
};

}  // namespace hm
