#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

class QWidget;

namespace hm {

struct ScheduledActivity;
namespace state {
class ProviderContainer;
}

// The information cards of the activity page. Each takes the loaded activity; the ones with actions take
// the page's callbacks, and none calls a repository itself.
namespace activity_cards {

// "14/03/2026 09:30": the locale's numeric date and a 24-hour time, in the device's time zone.
QString pageDateTime(const QDateTime& when);

QWidget* header(state::ProviderContainer& container, const ScheduledActivity& activity);
QWidget* notes(const ScheduledActivity& activity, std::function<void()> onEdit);
QWidget* schedule(const ScheduledActivity& activity, QWidget* timeTracking,
                  std::function<void()> onReschedule, bool embedAddress);
QWidget* address(const ScheduledActivity& activity);
QWidget* participants(const ScheduledActivity& activity);
QWidget* reason(const QString& title, const QString& text, const char* objectName);
QWidget* history(state::ProviderContainer& container, const ScheduledActivity& activity);
QWidget* files(state::ProviderContainer& container, const ScheduledActivity& activity);

}  // namespace activity_cards

// Edits the activity's notes in a dialog; a failed save shows the failure and opens the dialog again with
// what was typed.
void editActivityNotes(QWidget* view, state::ProviderContainer& container, const ScheduledActivity& activity);

}  // namespace hm
