#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"
#include "data/models/api_action_result.h"
#include "data/models/scheduling/cascade_plan.h"
#include "data/models/update_activity_result.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// The write side of the calendar: one request per call, then the holders that show what changed are
// marked stale. None of these throws; the screens decide what to show from the result. Each takes the
// application's state container, which outlives every request.

struct CascadeApplyResult {
    int appliedFollowers = 0;
    std::optional<QString> errorMessage;
    bool success = false;
};

struct TravelResult {
    ApiActionResult result;
    std::optional<QString> sms;
};

struct InternalNoteAttachment {
    QByteArray bytes;
    QString filename;
};

// Runs one action: success when it completes; any failure writes "<name> error: <failure>" to the debug
// console and is handed back. The body invalidates after its request, so a failure invalidates nothing.
QCoro::Task<ApiActionResult> runApiAction(QString name, std::function<QCoro::Task<>()> body);
// Every list and calendar view of activities, then the in-progress poll.
void invalidateActivityViews(state::ProviderContainer& container);
// The activity's detail is read again at once, then the views.
void invalidateActivityProviders(state::ProviderContainer& container, const QString& activityId);
// The message for a failed change; none while no texts are loaded.
std::optional<QString> activityUpdateErrorMessage(const std::exception_ptr& error);

QCoro::Task<ApiActionResult> startActivity(state::ProviderContainer& container, QString activityId);
QCoro::Task<ApiActionResult> undoActivityStart(state::ProviderContainer& container, QString activityId,
                                               std::optional<QString> projectId);
struct CompletionExtras {
    std::optional<QString> followUpTaskId;
    std::optional<QString> projectStage;
};
QCoro::Task<ApiActionResult> completeActivity(state::ProviderContainer& container, QString activityId,
                                              std::optional<QString> projectId, bool skipSignOff,
                                              CompletionExtras extras = {});
QCoro::Task<ApiActionResult> reopenActivity(state::ProviderContainer& container, QString activityId,
                                            std::optional<QString> projectId);
QCoro::Task<ApiActionResult> confirmActivity(state::ProviderContainer& container, QString activityId);
QCoro::Task<ApiActionResult> cancelActivity(state::ProviderContainer& container, QString activityId,
                                            std::optional<QString> reason);
QCoro::Task<ApiActionResult> deleteActivity(state::ProviderContainer& container, QString activityId);
QCoro::Task<ApiActionResult> saveSignature(state::ProviderContainer& container, QString activityId,
                                           QString customerName, QString signature);

// PUT "/activities/<id>" with `fields` as they are; add "force_schedule" to override a warning.
QCoro::Task<UpdateActivityResult> updateActivity(state::ProviderContainer& container, QString activityId,
                                                 Json fields);
struct RescheduleOptions {
    bool clearTime = false;
    bool force = false;
};
// POST "/activities/<id>/reschedule" with the day as a civil "yyyy-MM-dd".
QCoro::Task<UpdateActivityResult> rescheduleActivity(state::ProviderContainer& container, QString activityId,
                                                     QString reason, QDate newDate,
                                                     std::optional<QString> newTime,
                                                     RescheduleOptions options = {});
QCoro::Task<UpdateActivityResult> updateActivityNotes(state::ProviderContainer& container, QString activityId,
                                                      std::optional<QString> notes,
                                                      std::optional<QString> internalNotes);

// The followers a move would carry along; none when the preview fails.
QCoro::Task<std::optional<CascadePlan>> rescheduleCascadePreview(state::ProviderContainer& container,
                                                                 QString activityId, QString mode,
                                                                 QDate newDate,
                                                                 std::optional<QString> newTime,
                                                                 QStringList includeConfirmedIds = {});
QCoro::Task<CascadeApplyResult> rescheduleCascadeApply(state::ProviderContainer& container,
                                                       QString activityId, QStringList includeConfirmedIds,
                                                       QString mode, QDate newDate,
                                                       std::optional<QString> newTime);

// Field work and content.
QCoro::Task<ApiActionResult> checkIn(state::ProviderContainer& container, QString activityId,
                                     std::optional<double> latitude, std::optional<double> longitude);
QCoro::Task<ApiActionResult> checkOut(state::ProviderContainer& container, QString activityId,
                                      std::optional<double> latitude, std::optional<double> longitude,
                                      bool skipSignOff);
QCoro::Task<ApiActionResult> pauseActivity(state::ProviderContainer& container, QString activityId);
QCoro::Task<ApiActionResult> resumeActivity(state::ProviderContainer& container, QString activityId);
QCoro::Task<TravelResult> startTravel(state::ProviderContainer& container, QString activityId);
QCoro::Task<ApiActionResult> unconfirmActivity(state::ProviderContainer& container, QString activityId);
QCoro::Task<ApiActionResult> createInternalNote(state::ProviderContainer& container, QString activityId,
                                                std::optional<QString> body,
                                                std::vector<InternalNoteAttachment> attachments = {});
QCoro::Task<ApiActionResult> updateInternalNote(state::ProviderContainer& container, QString activityId,
                                                QString noteId, std::optional<QString> body);
QCoro::Task<ApiActionResult> deleteInternalNote(state::ProviderContainer& container, QString activityId,
                                                QString noteId);
QCoro::Task<ApiActionResult> uploadActivityPhoto(state::ProviderContainer& container, QString activityId,
                                                 QByteArray bytes, QString fileName, QString type);
QCoro::Task<ApiActionResult> deleteActivityPhoto(state::ProviderContainer& container, QString activityId,
                                                 QString photoId);
QCoro::Task<ApiActionResult> addChecklistItem(state::ProviderContainer& container, QString activityId,
                                              QString title);
QCoro::Task<ApiActionResult> toggleChecklistItem(state::ProviderContainer& container, QString activityId,
                                                 QString itemId, std::optional<QString> note);
QCoro::Task<ApiActionResult> deleteActivities(state::ProviderContainer& container, QStringList activityIds);

}  // namespace hm
