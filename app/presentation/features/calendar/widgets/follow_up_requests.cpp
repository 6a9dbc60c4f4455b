#include "presentation/features/calendar/widgets/follow_up_requests.h"

#include "data/json/json.h"
#include "data/models/scheduling/scheduled_activity.h"

namespace hm {
namespace {

// Ids that are not whole numbers are left out: the backend keys people by number.
Json followUpIntegerIds(const QStringList& ids) {
    Json out = Json::array();
    for (const QString& id : ids) {
        bool ok = false;
        const qlonglong value = id.trimmed().toLongLong(&ok);
        if (ok) out.push_back(value);
    }
    return out;
}

std::string followUpDay(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

}  // namespace

QDate nextWorkdayAfter(const QDate& date) {
    QDate next = date.addDays(1);
    while (next.dayOfWeek() == Qt::Saturday || next.dayOfWeek() == Qt::Sunday) next = next.addDays(1);
    return next;
}

QDate paperworkDateFor(const QDate& returnVisit, const QDate& today) {
    const QDate before = returnVisit.addDays(-1);
    return before < today ? today : before;
}

Json followUpTaskBody(const ScheduledActivity& activity, const FollowUpForm& form) {
    Json body = Json::object();
    body["title"] = form.title.trimmed().toStdString();
    const QString problem = form.problem.trimmed();
    if (!problem.isEmpty()) body["description"] = problem.toStdString();
    body["priority"] = form.priority.toStdString();
    body["status"] = "pending";
    body["source_type"] = "manual";
    body["source_action"] = "follow_up";
    if (activity.projectId) body["project_id"] = activity.projectId->toStdString();
    if (!form.assigneeIds.isEmpty()) body["assigned_to_ids"] = followUpIntegerIds(form.assigneeIds);
    if (form.dueDate) body["due_date"] = followUpDay(*form.dueDate);
    const std::string typeKey = activity.typeKeyOrName().toStdString();
    Json metadata = Json::object();
    metadata["activity_id"] = activity.id.toStdString();
    metadata["activity_type"] = typeKey;
    metadata["activity_title"] = typeKey;
    body["metadata"] = std::move(metadata);
    return body;
}

Json returnVisitBody(const QString& projectId, const QDate& date, const QString& notes,
                     const QStringList& assigneeIds) {
    Json body = Json::object();
    body["project_id"] = projectId.toStdString();
    body["type"] = "repair";
    body["scheduled_date"] = followUpDay(date);
    body["status"] = "scheduled";
    if (!notes.isEmpty()) body["notes"] = notes.toStdString();
    if (!assigneeIds.isEmpty()) body["participant_ids"] = followUpIntegerIds(assigneeIds);
    body["force_schedule"] = true;
    return body;
}

Json paperworkReleaseBody(const QString& projectId, const QDate& date, const QString& taskTitle,
                          const QString& notes) {
    Json body = Json::object();
    body["project_id"] = projectId.toStdString();
    body["type"] = "paperwork_released";
    body["scheduled_date"] = followUpDay(date);
    body["status"] = "scheduled";
    body["notes"] = (notes.isEmpty() ? taskTitle : taskTitle + QStringLiteral("\n\n") + notes).toStdString();
    body["force_schedule"] = true;
    return body;
}

}  // namespace hm
