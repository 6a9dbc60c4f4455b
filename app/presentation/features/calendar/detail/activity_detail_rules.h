#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace hm {

class AppLocalizations;
struct ScheduledActivity;

// The one button under the activity page.
enum class ActivityBottomAction { start, complete, reopen };

// Decided from the status and the field times, first match wins: a closed activity reopens, one in
// progress completes, a scheduled or confirmed (or travelling) visit starts only between check-in and
// check-out, any other status starts.
std::optional<ActivityBottomAction> activityBottomAction(const ScheduledActivity& activity);

// The page menu's entries in order ("edit", "complete", "undo_start", "reschedule", "divider", "cancel",
// "link_project", "delete").
QStringList activityMenuEntries(const ScheduledActivity& activity);

// The layout of the page's cards by the window width.
enum class ActivityDetailLayout { narrow, rows, twoColumns, threeColumns };
ActivityDetailLayout activityDetailLayout(int width, bool rowsLayout);

// Whether the page shows the time tracking card at all.
bool activityShowsTimeTracking(const ScheduledActivity& activity);

// The text of an SMS status the backend reports after a travel start; unknown statuses as they came.
QString travelSmsStatusText(const QString& status);

// The message that asks the client to confirm a visit, in the language of `texts`: the greeting, the long
// date (and the time when there is one), the address when there is one, and the call to action.
struct ConfirmationRequest {
    QString clientName;
    QString senderName;
    QString typeLabel;
    std::optional<QDate> date;
    QString time;  // "HH:mm", or empty
    QString address;
};
QString confirmationRequestMessage(const AppLocalizations& texts, const ConfirmationRequest& request);

}  // namespace hm
