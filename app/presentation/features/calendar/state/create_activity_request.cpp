#include "presentation/features/calendar/state/create_activity_request.h"

#include <QRegularExpression>

#include "core/log/debug_console.h"
#include "core/network/transport_error.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/repositories/calendar_repository.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/state/create_activity_form.h"

namespace hm {
namespace {

Json idList(const QList<qint64>& ids) {
    Json list = Json::array();
    for (qint64 id : ids) list.push_back(id);
    return list;
}

Json linkedActivityJson(const LinkedActivityDraft& draft) {
    Json item = Json::object();
    item["type"] = draft.typeKey.toStdString();
    item["scheduled_date"] = draft.date.toString(Qt::ISODate).toStdString();
    if (draft.time) item["scheduled_time"] = activityTimeText(*draft.time).toStdString();
    if (draft.durationMinutes) item["duration_minutes"] = *draft.durationMinutes;
    if (!draft.participantIds.isEmpty()) item["participant_ids"] = idList(draft.participantIds);
    const QString notes = draft.notes.trimmed();
    if (!notes.isEmpty()) item["notes"] = notes.toStdString();
    if (!draft.syncToGoogle) item["sync_to_google"] = false;
    return item;
}

// The texts of every list in an "errors" object, entry by entry.
QStringList createErrorTexts(const Json& errors) {
    QStringList texts;
    for (const Json& messages : errors)
        if (messages.is_array())
            for (const Json& message : messages) texts.append(JsonReader::textForm(message));
    return texts;
}

QStringList createErrorKeys(const Json& errors) {
    QStringList keys;
    for (auto it = errors.begin(); it != errors.end(); ++it) keys.append(QString::fromStdString(it.key()));
    return keys;
}

std::optional<QString> bodyMessage(const Json& body) {
    auto message = body.find("message");
    if (message == body.end() || message->is_null()) return std::nullopt;
    return JsonReader::textForm(*message);
}

// The message for a failed create, and the tab its field errors point at.
CreateActivityOutcome createFailure(std::exception_ptr error, int draftCount) {
    CreateActivityOutcome outcome;
    try {
        std::rethrow_exception(error);
    } catch (const TransportError& transport) {
        outcome.message = QString::fromUtf8(transport.what());
        const auto& answer = transport.response();
        const bool readable = answer && (answer->statusCode == 422 || answer->statusCode == 500);
        if (readable && answer->data.is_object()) {
            const Json& body = answer->data;
            auto errors = body.find("errors");
            if (errors != body.end() && errors->is_object()) {
                outcome.focusTab = tabForFieldErrors(createErrorKeys(*errors), draftCount);
                const QStringList texts = createErrorTexts(*errors);
                if (!texts.isEmpty())
                    outcome.message = texts.join(QLatin1Char('\n'));
                else if (auto message = bodyMessage(body))
                    outcome.message = *message;
            } else if (auto message = bodyMessage(body)) {
                outcome.message = *message;
            }
        }
    } catch (const std::exception& other) {
        outcome.message = QString::fromUtf8(other.what());
    } catch (...) {
        outcome.message = QStringLiteral("Unknown error");
    }
    return outcome;
}

}  // namespace

Json createActivityPayload(const CreateActivityForm& form, bool force) {
    Json body = Json::object();
    if (form.hasProject())
        body["project_id"] = form.projectId->toStdString();
    else if (form.clientId && !form.clientId->isEmpty())
        body["client_id"] = form.clientId->toStdString();
    body["type"] = form.typeKey.toStdString();
    if (!form.scheduleLater) {
        body["scheduled_date"] = form.date.toString(Qt::ISODate).toStdString();
        if (form.time) body["scheduled_time"] = activityTimeText(*form.time).toStdString();
    }
    if (form.durationMinutes) body["duration_minutes"] = *form.durationMinutes;
    const QString address = form.address.trimmed();
    if (!address.isEmpty()) body["address"] = address.toStdString();
    if (!form.notes.isEmpty()) body["notes"] = form.notes.toStdString();
    body["status"] = form.scheduleLater ? "not_started" : "scheduled";
    if (!form.syncToGoogle) body["sync_to_google"] = false;
    if (!form.participantIds.isEmpty()) body["participant_ids"] = idList(form.participantIds);
    if (!form.areaIds.isEmpty()) {
        Json areas = Json::array();
        for (const QString& id : form.areaIds) areas.push_back(id.toStdString());
        body["area_ids"] = areas;
    }
    if (form.phaseId) body["phase_id"] = form.phaseId->toStdString();
    if (form.assignedTo) body["assigned_to"] = *form.assignedTo;
    if (!form.scheduleLater && !form.linked.empty()) {
        Json linked = Json::array();
        for (const LinkedActivityDraft& draft : form.linked) linked.push_back(linkedActivityJson(draft));
        body["linked_activities"] = linked;
    }
    if (force) body["force_schedule"] = true;
    return body;
}

int tabForFieldErrors(const QStringList& keys, int draftCount) {
    static const QRegularExpression linkedKey(QStringLiteral("^linked_activities\\.(\\d+)\\."));
    for (const QString& key : keys) {
        const QRegularExpressionMatch match = linkedKey.match(key);
        if (!match.hasMatch()) continue;
        bool ok = false;
        const int index = match.captured(1).toInt(&ok);
        if (ok && index < draftCount) return index + 1;
    }
    return 0;
}

QCoro::Task<CreateActivityOutcome> createActivityFromForm(state::ProviderContainer& container,
                                                          CreateActivityForm form, bool force) {
    const Json body = createActivityPayload(form, force);
    std::exception_ptr failure;
    CreateActivityOutcome outcome;
    try {
        auto repository = container.read(calendarRepositoryProvider());
        auto call = repository->createActivity(body);
        const ScheduledActivity created = co_await std::move(call);
        debugPrint(QStringLiteral("[CREATE ACTIVITY] Success: id=") + created.id + QStringLiteral(", type=") +
                   created.typeKeyOrName());
        outcome.kind = CreateActivityOutcome::Kind::created;
        outcome.createdId = created.id;
        outcome.createdType = created.typeKeyOrName();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        invalidateFamily(container, calendarDataProvider);
        container.invalidate(activitiesListProvider);
        container.invalidate(pendingWarningsProvider);
        if (form.hasProject()) container.invalidate(projectScheduledActivitiesProvider(*form.projectId));
        co_return outcome;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("[CREATE ACTIVITY] Error: ") + QString::fromUtf8(error.what()));
    } catch (...) {
        debugPrint(QStringLiteral("[CREATE ACTIVITY] Error: unknown"));
    }
    if (std::optional<QStringList> warnings = CalendarRepository::calendarWarnings(failure)) {
        CreateActivityOutcome warned;
        warned.kind = CreateActivityOutcome::Kind::scheduleWarning;
        warned.warnings = *warnings;
        co_return warned;
    }
    CreateActivityOutcome failed = createFailure(failure, int(form.linked.size()));
    debugPrint(QStringLiteral("[CREATE ACTIVITY] Displayed error: ") + failed.message);
    co_return failed;
}

}  // namespace hm
