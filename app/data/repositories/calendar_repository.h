#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/provider.h"
#include "data/json/json_fwd.h"
#include "data/json/ordered_text_map.h"
#include "data/models/quotes/order.h"
#include "data/models/scheduling/activity_checklist_item.h"
#include "data/models/scheduling/activity_internal_note.h"
#include "data/models/scheduling/cascade_plan.h"
#include "data/models/scheduling/company_activity_type.h"
#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

class HttpClient;

// The company calendar's data access on the direct road: failures reach the caller as the HTTP client's
// TransportError with the answer attached, which the calendar warning below depends on.
class CalendarRepository {
public:
    struct Attachment {
        QByteArray bytes;
        QString filename;
    };
    struct ActivityQuery {
        std::optional<QString> type;
        std::optional<QString> assignedTo;
        std::optional<QString> projectId;
        std::optional<QString> clientId;
        std::optional<QString> accountId;
        std::optional<QString> q;
        QStringList salespersonIds;
        std::optional<int> perPage;
        bool paginate = false;
    };

    explicit CalendarRepository(std::shared_ptr<HttpClient> client);

    QCoro::Task<Json> getCalendar(QString startDate, QString endDate, std::optional<QStringList> assigneeIds,
                                  std::optional<QStringList> salespersonIds) const;
    QCoro::Task<std::vector<ScheduledActivity>> getActivities(ActivityQuery query) const;
    // A schedule that breaks the company's calendar rules fails with a 422 carrying "calendar_warning":
    // read it with calendarWarnings() and, once the user confirmed, resend withForceSchedule(body).
    QCoro::Task<ScheduledActivity> createActivity(Json body) const;
    QCoro::Task<Json> getSchedule(QString startDate, QString endDate) const;
    // The company's own activity types (type chips and colours).
    QCoro::Task<QList<CompanyActivityType>> getCompanyActivityTypes() const;
    QCoro::Task<CascadePlan> rescheduleCascade(bool dryRun, QString activityId,
                                               QStringList includeConfirmedIds, QString mode,
                                               QString scheduledDate,
                                               std::optional<QString> scheduledTime) const;
    QCoro::Task<void> batchReschedule(Json updates) const;

    QCoro::Task<std::optional<QString>> startTravel(QString activityId) const;
    QCoro::Task<ScheduledActivity> checkIn(QString activityId, std::optional<double> latitude,
                                           std::optional<double> longitude) const;
    QCoro::Task<ScheduledActivity> pauseActivity(QString activityId) const;
    QCoro::Task<ScheduledActivity> resumeActivity(QString activityId) const;
    QCoro::Task<ScheduledActivity> checkOut(QString activityId, std::optional<double> latitude,
                                            std::optional<double> longitude, bool skipSignOff) const;

    QCoro::Task<OrderedTextMap<std::vector<ActivityPhoto>>> getActivityPhotos(QString activityId) const;
    QCoro::Task<ActivityPhoto> uploadActivityPhotoBytes(QString activityId, QByteArray bytes,
                                                        QString filename, QString type) const;
    QCoro::Task<void> deleteActivityPhoto(QString photoId) const;
    QCoro::Task<std::vector<ProjectActivityPhotoGroup>> getProjectActivityPhotos(QString projectId) const;

    QCoro::Task<OrderedTextMap<std::vector<ActivityChecklistItem>>> getActivityChecklist(
        QString activityId) const;
    QCoro::Task<ActivityChecklistItem> addChecklistItem(QString activityId, QString title) const;
    QCoro::Task<ActivityChecklistItem> toggleChecklistItemCompletion(QString itemId,
                                                                     std::optional<QString> note) const;

    QCoro::Task<std::vector<ActivityInternalNote>> listInternalNotes(QString activityId) const;
    QCoro::Task<ActivityInternalNote> createInternalNote(QString activityId,
                                                         std::vector<Attachment> attachments,
                                                         std::optional<QString> body) const;
    QCoro::Task<ActivityInternalNote> updateInternalNote(QString activityId, QString noteId,
                                                         std::optional<QString> body) const;
    QCoro::Task<void> deleteInternalNote(QString activityId, QString noteId) const;

    QCoro::Task<ScheduledActivity> saveSignature(QString activityId, QString customerName,
                                                 QString signature) const;
    QCoro::Task<Order> getOrder(QString orderId) const;

    // The warnings of a refused schedule: none when `error` is not a 422 answer carrying
    // "calendar_warning" true (an ordinary failure); else every text under "errors" in order, or the
    // non-empty "message" alone, or an empty list.
    static std::optional<QStringList> calendarWarnings(std::exception_ptr error);
    // The same request body, marked to schedule in spite of the warnings the user confirmed.
    static Json withForceSchedule(Json body);

private:
    std::shared_ptr<HttpClient> client_;
};

const state::Provider<std::shared_ptr<CalendarRepository>>& calendarRepositoryProvider();

}  // namespace hm
