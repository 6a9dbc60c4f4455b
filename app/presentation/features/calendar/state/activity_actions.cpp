#include "presentation/features/calendar/state/activity_actions.h"

#include "core/config/api_constants.h"
#include "core/log/debug_console.h"
#include "core/network/api_client.h"
#include "core/network/http_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/error_text.h"
#include "core/state/provider_container.h"
#include "core/utils/core_texts.h"
#include "core/utils/permission_error_messages.h"
#include "data/json/json.h"
#include "data/repositories/calendar_repository.h"
#include "data/repositories/direct_request.h"
#include "data/state/crm/client_record_lists_state.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/scheduling/calendar_activities_state.h"
#include "l10n/app_localizations.h"
#include "presentation/features/calendar/state/active_activity_state.h"
#include "presentation/features/calendar/state/activity_holders.h"
#include "presentation/features/calendar/state/calendar_data_state.h"

namespace hm {
namespace {

using Container = state::ProviderContainer;

QString activityRoute(const QString& id, const char* tail = "") {
    return QStringLiteral("/activities/") + ApiConstants::segment(id) + QLatin1String(tail);
}

std::shared_ptr<HttpClient> directClientOf(Container& container) {
    return container.read(apiClientProvider())->sharedHttpClient();
}

std::shared_ptr<CalendarRepository> calendarRepositoryOf(Container& container) {
    return container.read(calendarRepositoryProvider());
}

QCoro::Task<> sendActivityRequest(Container& container, QByteArray method, QString path,
                                  RequestBody body = {}) {
    auto call = sendDirect(directClientOf(container), std::move(method), std::move(path), std::move(body));
    co_await std::move(call);
}

void invalidateDetail(Container& container, const QString& id) {
    container.invalidate(activityDetailProvider(id));
}

void invalidateProject(Container& container, const std::optional<QString>& projectId) {
    if (projectId) container.invalidate(projectScheduledActivitiesProvider(*projectId));
}

void bumpActiveActivities(Container& container) {
    container.notifier(activeActivityRefreshProvider)->refresh();
}

// After work on the activity changed its state (undo a start, complete, reopen): the activity, the lists
// and per-day summaries, the job's activities and the in-progress poll; the warnings only when asked.
void invalidateAfterWorkChange(Container& container, const QString& id,
                               const std::optional<QString>& projectId, bool warnings) {
    invalidateDetail(container, id);
    container.invalidate(activitiesListProvider);
    invalidateFamily(container, calendarActivitiesProvider);
    if (warnings) container.invalidate(pendingWarningsProvider);
    invalidateProject(container, projectId);
    bumpActiveActivities(container);
}

void logActivityFailure(const QString& what, const std::exception_ptr& error) {
    debugPrint(what + QStringLiteral(" error: ") + state::errorMessageOf(error));
}

// The three shapes of a refused or failed change.
UpdateActivityResult refusedUpdate(const std::exception_ptr& error) {
    if (const auto warnings = CalendarRepository::calendarWarnings(error))
        return UpdateActivityResult::calendarWarning(*warnings);
    return UpdateActivityResult::failed(activityUpdateErrorMessage(error));
}

}  // namespace

QCoro::Task<ApiActionResult> runApiAction(QString name, std::function<QCoro::Task<>()> body) {
    std::exception_ptr failure;
    try {
        auto request = body();
        co_await std::move(request);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return ApiActionResult::succeeded();
    logActivityFailure(name, failure);
    co_return ApiActionResult::failed(failure);
}

void invalidateActivityViews(Container& container) {
    container.invalidate(activitiesListProvider);
    invalidateFamily(container, calendarDataProvider);
    invalidateFamily(container, calendarActivitiesProvider);
    container.invalidate(pendingWarningsProvider);
    invalidateFamily(container, projectScheduledActivitiesProvider);
    invalidateFamily(container, clientScheduledActivitiesProvider);
    invalidateFamily(container, accountScheduledActivitiesProvider);
    bumpActiveActivities(container);
}

void invalidateActivityProviders(Container& container, const QString& activityId) {
    container.refresh(activityDetailProvider(activityId));
    invalidateActivityViews(container);
}

std::optional<QString> activityUpdateErrorMessage(const std::exception_ptr& error) {
    const AppLocalizations* texts = AppLocalizations::current();
    if (!texts) return std::nullopt;
    return permission_errors::apiErrorUserMessage(error, CoreTextsOf<AppLocalizations>(*texts), {});
}

QCoro::Task<ApiActionResult> startActivity(Container& container, QString id) {
    auto request = runApiAction(QStringLiteral("startActivity"), [&container, id]() -> QCoro::Task<> {
        auto call = sendActivityRequest(container, "POST", activityRoute(id, "/start"));
        co_await std::move(call);
        invalidateDetail(container, id);
        container.invalidate(activitiesListProvider);
        container.invalidate(pendingWarningsProvider);
        bumpActiveActivities(container);
    });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> undoActivityStart(Container& container, QString id,
                                               std::optional<QString> projectId) {
    auto request =
        runApiAction(QStringLiteral("undoActivityStart"), [&container, id, projectId]() -> QCoro::Task<> {
            auto call = sendActivityRequest(container, "POST", activityRoute(id, "/undo-start"));
            co_await std::move(call);
            invalidateAfterWorkChange(container, id, projectId, false);
        });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> completeActivity(Container& container, QString id,
                                              std::optional<QString> projectId, bool skipSignOff,
                                              CompletionExtras extras) {
    Json body = Json::object();
    body["force"] = true;
    if (skipSignOff) body["skip_sign_off"] = true;
    if (extras.followUpTaskId) body["follow_up_task_id"] = extras.followUpTaskId->toStdString();
    if (extras.projectStage) body["project_stage"] = extras.projectStage->toStdString();
    auto request = runApiAction(
        QStringLiteral("completeActivity"), [&container, id, projectId, body]() -> QCoro::Task<> {
            auto call = sendActivityRequest(container, "POST", activityRoute(id, "/complete"), body);
            co_await std::move(call);
            invalidateAfterWorkChange(container, id, projectId, true);
        });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> reopenActivity(Container& container, QString id,
                                            std::optional<QString> projectId) {
    auto request =
        runApiAction(QStringLiteral("reopenActivity"), [&container, id, projectId]() -> QCoro::Task<> {
            auto call = sendActivityRequest(container, "POST", activityRoute(id, "/reopen"));
            co_await std::move(call);
            invalidateAfterWorkChange(container, id, projectId, true);
        });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> confirmActivity(Container& container, QString id) {
    auto request = runApiAction(QStringLiteral("confirmActivity"), [&container, id]() -> QCoro::Task<> {
        auto call = sendActivityRequest(container, "POST", activityRoute(id, "/confirm"));
        co_await std::move(call);
        invalidateDetail(container, id);
        invalidateActivityViews(container);
    });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> cancelActivity(Container& container, QString id, std::optional<QString> reason) {
    Json body = Json::object();
    if (reason) body["reason"] = reason->toStdString();
    auto request = runApiAction(QStringLiteral("cancelActivity"), [&container, id, body]() -> QCoro::Task<> {
        auto call = sendActivityRequest(container, "POST", activityRoute(id, "/cancel"), body);
        co_await std::move(call);
        invalidateDetail(container, id);
        invalidateActivityViews(container);
    });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> deleteActivity(Container& container, QString id) {
    auto request = runApiAction(QStringLiteral("deleteActivity"), [&container, id]() -> QCoro::Task<> {
        auto call = sendActivityRequest(container, "DELETE", activityRoute(id));
        co_await std::move(call);
        invalidateActivityViews(container);
    });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> saveSignature(Container& container, QString id, QString customerName,
                                           QString signature) {
    auto request = runApiAction(
        QStringLiteral("saveSignature"), [&container, id, customerName, signature]() -> QCoro::Task<> {
            auto call = calendarRepositoryOf(container)->saveSignature(id, customerName, signature);
            co_await std::move(call);
            invalidateDetail(container, id);
        });
    co_return co_await std::move(request);
}

QCoro::Task<UpdateActivityResult> updateActivity(Container& container, QString id, Json fields) {
    std::exception_ptr failure;
    try {
        auto request = sendActivityRequest(container, "PUT", activityRoute(id), std::move(fields));
        co_await std::move(request);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) co_return refusedUpdate(failure);
    invalidateActivityProviders(container, id);
    co_return UpdateActivityResult::succeeded();
}

QCoro::Task<UpdateActivityResult> rescheduleActivity(Container& container, QString id, QString reason,
                                                     QDate newDate, std::optional<QString> newTime,
                                                     RescheduleOptions options) {
    Json body = Json::object();
    // The civil date as picked, never the UTC form of a local midnight, which names another day in most
    // zones.
    body["scheduled_date"] = newDate.toString(Qt::ISODate).toStdString();
    if (options.clearTime)
        body["scheduled_time"] = nullptr;
    else if (newTime)
        body["scheduled_time"] = newTime->toStdString();
    if (!reason.isEmpty()) body["change_reason"] = reason.toStdString();
    if (options.force) body["force_schedule"] = true;
    std::exception_ptr failure;
    try {
        auto request =
            sendActivityRequest(container, "POST", activityRoute(id, "/reschedule"), std::move(body));
        co_await std::move(request);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const UpdateActivityResult refused = refusedUpdate(failure);
        if (!refused.isCalendarWarning()) logActivityFailure(QStringLiteral("rescheduleActivity"), failure);
        co_return refused;
    }
    invalidateActivityProviders(container, id);
    co_return UpdateActivityResult::succeeded();
}

QCoro::Task<UpdateActivityResult> updateActivityNotes(Container& container, QString id,
                                                      std::optional<QString> notes,
                                                      std::optional<QString> internalNotes) {
    if (!notes && !internalNotes) co_return UpdateActivityResult::succeeded();
    Json body = Json::object();
    if (notes) body["notes"] = notes->toStdString();
    if (internalNotes) body["internal_notes"] = internalNotes->toStdString();
    std::exception_ptr failure;
    try {
        auto request = sendActivityRequest(container, "PATCH", activityRoute(id, "/notes"), std::move(body));
        co_await std::move(request);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) co_return UpdateActivityResult::failed(activityUpdateErrorMessage(failure));
    invalidateActivityProviders(container, id);
    co_return UpdateActivityResult::succeeded();
}

QCoro::Task<std::optional<CascadePlan>> rescheduleCascadePreview(Container& container, QString id,
                                                                 QString mode, QDate newDate,
                                                                 std::optional<QString> newTime,
                                                                 QStringList includeConfirmedIds) {
    std::optional<CascadePlan> plan;
    std::exception_ptr failure;
    try {
        auto request = calendarRepositoryOf(container)->rescheduleCascade(
            true, id, includeConfirmedIds, mode, newDate.toString(Qt::ISODate), newTime);
        plan = co_await std::move(request);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        debugPrint(QStringLiteral("rescheduleCascadePreview error: ") + state::errorMessageOf(failure));
    co_return plan;
}

QCoro::Task<CascadeApplyResult> rescheduleCascadeApply(Container& container, QString id,
                                                       QStringList includeConfirmedIds, QString mode,
                                                       QDate newDate, std::optional<QString> newTime) {
    std::optional<CascadePlan> plan;
    std::exception_ptr failure;
    try {
        auto request = calendarRepositoryOf(container)->rescheduleCascade(
            false, id, includeConfirmedIds, mode, newDate.toString(Qt::ISODate), newTime);
        plan = co_await std::move(request);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        debugPrint(QStringLiteral("rescheduleCascadeApply error: ") + state::errorMessageOf(failure));
        co_return CascadeApplyResult{0, activityUpdateErrorMessage(failure), false};
    }
    invalidateActivityProviders(container, id);
    co_return CascadeApplyResult{int(plan->changes.size()), std::nullopt, true};
}

QCoro::Task<ApiActionResult> checkIn(Container& container, QString id, std::optional<double> latitude,
                                     std::optional<double> longitude) {
    auto request =
        runApiAction(QStringLiteral("checkIn"), [&container, id, latitude, longitude]() -> QCoro::Task<> {
            auto call = calendarRepositoryOf(container)->checkIn(id, latitude, longitude);
            co_await std::move(call);
            invalidateDetail(container, id);
            container.invalidate(activitiesListProvider);
        });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> checkOut(Container& container, QString id, std::optional<double> latitude,
                                      std::optional<double> longitude, bool skipSignOff) {
    auto request = runApiAction(
        QStringLiteral("checkOut"), [&container, id, latitude, longitude, skipSignOff]() -> QCoro::Task<> {
            auto call = calendarRepositoryOf(container)->checkOut(id, latitude, longitude, skipSignOff);
            co_await std::move(call);
            invalidateDetail(container, id);
            container.invalidate(activitiesListProvider);
            invalidateFamily(container, calendarActivitiesProvider);
            container.invalidate(pendingWarningsProvider);
            bumpActiveActivities(container);
        });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> pauseActivity(Container& container, QString id) {
    auto request = runApiAction(QStringLiteral("pauseActivity"), [&container, id]() -> QCoro::Task<> {
        auto call = calendarRepositoryOf(container)->pauseActivity(id);
        co_await std::move(call);
        invalidateDetail(container, id);
        container.invalidate(activitiesListProvider);
    });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> resumeActivity(Container& container, QString id) {
    auto request = runApiAction(QStringLiteral("resumeActivity"), [&container, id]() -> QCoro::Task<> {
        auto call = calendarRepositoryOf(container)->resumeActivity(id);
        co_await std::move(call);
        invalidateDetail(container, id);
        container.invalidate(activitiesListProvider);
    });
    co_return co_await std::move(request);
}

QCoro::Task<TravelResult> startTravel(Container& container, QString id) {
    auto sms = std::make_shared<std::optional<QString>>();
    auto request = runApiAction(QStringLiteral("startTravel"), [&container, id, sms]() -> QCoro::Task<> {
        auto call = calendarRepositoryOf(container)->startTravel(id);
        *sms = co_await std::move(call);
        invalidateDetail(container, id);
        container.invalidate(activitiesListProvider);
    });
    ApiActionResult result = co_await std::move(request);
    co_return TravelResult{result, result.success() ? *sms : std::nullopt};
}

QCoro::Task<ApiActionResult> unconfirmActivity(Container& container, QString id) {
    auto request = runApiAction(QStringLiteral("unconfirmActivity"), [&container, id]() -> QCoro::Task<> {
        auto call = sendActivityRequest(container, "POST", activityRoute(id, "/unconfirm"));
        co_await std::move(call);
        invalidateDetail(container, id);
        invalidateActivityViews(container);
    });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> createInternalNote(Container& container, QString id, std::optional<QString> body,
                                                std::vector<InternalNoteAttachment> attachments) {
    auto request = runApiAction(
        QStringLiteral("createInternalNote"), [&container, id, body, attachments]() -> QCoro::Task<> {
            std::vector<CalendarRepository::Attachment> files;
            for (const auto& attachment : attachments)
                files.push_back({attachment.bytes, attachment.filename});
            const std::optional<QString> text = body && !body->isEmpty() ? body : std::nullopt;
            auto call = calendarRepositoryOf(container)->createInternalNote(id, std::move(files), text);
            co_await std::move(call);
            container.invalidate(activityInternalNotesProvider(id));
        });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> updateInternalNote(Container& container, QString id, QString noteId,
                                                std::optional<QString> body) {
    auto request =
        runApiAction(QStringLiteral("updateInternalNote"), [&container, id, noteId, body]() -> QCoro::Task<> {
            auto call = calendarRepositoryOf(container)->updateInternalNote(id, noteId, body);
            co_await std::move(call);
            container.invalidate(activityInternalNotesProvider(id));
        });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> deleteInternalNote(Container& container, QString id, QString noteId) {
    auto request =
        runApiAction(QStringLiteral("deleteInternalNote"), [&container, id, noteId]() -> QCoro::Task<> {
            auto call = calendarRepositoryOf(container)->deleteInternalNote(id, noteId);
            co_await std::move(call);
            container.invalidate(activityInternalNotesProvider(id));
        });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> uploadActivityPhoto(Container& container, QString id, QByteArray bytes,
                                                 QString fileName, QString type) {
    auto request = runApiAction(
        QStringLiteral("uploadActivityPhotoX"), [&container, id, bytes, fileName, type]() -> QCoro::Task<> {
            auto call = calendarRepositoryOf(container)->uploadActivityPhotoBytes(id, bytes, fileName, type);
            co_await std::move(call);
            container.invalidate(activityPhotosProvider(id));
        });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> deleteActivityPhoto(Container& container, QString id, QString photoId) {
    auto request =
        runApiAction(QStringLiteral("deleteActivityPhoto"), [&container, id, photoId]() -> QCoro::Task<> {
            auto call = calendarRepositoryOf(container)->deleteActivityPhoto(photoId);
            co_await std::move(call);
            container.invalidate(activityPhotosProvider(id));
        });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> addChecklistItem(Container& container, QString id, QString title) {
    auto request =
        runApiAction(QStringLiteral("addChecklistItem"), [&container, id, title]() -> QCoro::Task<> {
            auto call = calendarRepositoryOf(container)->addChecklistItem(id, title);
            co_await std::move(call);
            container.invalidate(activityChecklistProvider(id));
            invalidateDetail(container, id);
        });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> toggleChecklistItem(Container& container, QString id, QString itemId,
                                                 std::optional<QString> note) {
    auto request = runApiAction(
        QStringLiteral("toggleChecklistItem"), [&container, id, itemId, note]() -> QCoro::Task<> {
            auto call = calendarRepositoryOf(container)->toggleChecklistItemCompletion(itemId, note);
            co_await std::move(call);
            container.invalidate(activityChecklistProvider(id));
            invalidateDetail(container, id);
        });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> deleteActivities(Container& container, QStringList ids) {
    Json body = Json::object();
    Json list = Json::array();
    for (const QString& id : ids) list.push_back(id.toStdString());
    body["ids"] = std::move(list);
    auto request = runApiAction(QStringLiteral("deleteActivities"), [&container, body]() -> QCoro::Task<> {
        auto call = sendActivityRequest(container, "POST", QStringLiteral("/activities/bulk-delete"), body);
        co_await std::move(call);
        invalidateActivityViews(container);
    });
    co_return co_await std::move(request);
}

}  // namespace hm
