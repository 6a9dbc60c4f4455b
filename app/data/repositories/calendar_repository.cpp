#include "data/repositories/calendar_repository.h"

#include "core/config/api_constants.h"
#include "core/network/http_client.h"
#include "core/network/transport_error.h"
#include "data/datasources/answer_tasks.h"
#include "data/json/json_reader.h"
#include "data/repositories/direct_request.h"

namespace hm {
namespace {

QString activityPath(const QString& id, const char* tail = "") {
    return QStringLiteral("/activities/") + ApiConstants::segment(id) + QLatin1String(tail);
}

template <class T>
T fromData(const HttpResponse& response) {
    return T::fromJson(answers::dataMap(response));
}

std::vector<ScheduledActivity> activitiesOf(const HttpResponse& response) {
    std::vector<ScheduledActivity> out;
    for (const Json& element : answers::plainOrPagedRows(response))
        out.push_back(ScheduledActivity::fromJson(element));
    return out;
}

Json position(std::optional<double> latitude, std::optional<double> longitude) {
    Json body = Json::object();
    if (latitude) body["latitude"] = *latitude;
    if (longitude) body["longitude"] = *longitude;
    return body;
}

}  // namespace

CalendarRepository::CalendarRepository(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

QCoro::Task<Json> CalendarRepository::getCalendar(QString startDate, QString endDate,
                                                  std::optional<QStringList> assigneeIds,
                                                  std::optional<QStringList> salespersonIds) const {
    QueryParameters query{{QStringLiteral("start_date"), startDate}, {QStringLiteral("end_date"), endDate}};
    if (assigneeIds && !assigneeIds->isEmpty())
        query.append({QStringLiteral("assigned_to"), assigneeIds->join(QLatin1Char(','))});
    if (salespersonIds && !salespersonIds->isEmpty())
        query.append({QStringLiteral("salesperson_id"), salespersonIds->join(QLatin1Char(','))});
    auto call = sendDirect(client_, "GET", "/activities/calendar", {}, query);
    const HttpResponse response = co_await std::move(call);
    co_return Json(answers::body(response));
}

QCoro::Task<std::vector<ScheduledActivity>> CalendarRepository::getActivities(ActivityQuery q) const {
    QueryParameters query;
    auto add = [&query](const char* key, const std::optional<QString>& value) {
        if (value) query.append({QString::fromLatin1(key), *value});
    };
    add("type", q.type);
    add("assigned_to", q.assignedTo);
    if (!q.salespersonIds.isEmpty())
        query.append({QStringLiteral("salesperson_id"), q.salespersonIds.join(QLatin1Char(','))});
    add("project_id", q.projectId);
    add("client_id", q.clientId);
    add("account_id", q.accountId);
    add("q", q.q);
    if (q.perPage) query.append({QStringLiteral("per_page"), QString::number(*q.perPage)});
    query.append({QStringLiteral("paginate"), q.paginate ? QStringLiteral("true") : QStringLiteral("false")});
    auto call = sendDirect(client_, "GET", "/activities", {}, query);
    const HttpResponse response = co_await std::move(call);
    co_return activitiesOf(response);
}

QCoro::Task<ScheduledActivity> CalendarRepository::createActivity(Json body) const {
    auto call = sendDirect(client_, "POST", "/activities", std::move(body));
    const HttpResponse response = co_await std::move(call);
    co_return fromData<ScheduledActivity>(response);
}

QCoro::Task<Json> CalendarRepository::getSchedule(QString startDate, QString endDate) const {
    QueryParameters query{{QStringLiteral("start_date"), startDate}, {QStringLiteral("end_date"), endDate}};
    auto call = sendDirect(client_, "GET", "/activities/schedule", {}, query);
    const HttpResponse response = co_await std::move(call);
    co_return Json(answers::body(response));
}

QCoro::Task<QList<CompanyActivityType>> CalendarRepository::getCompanyActivityTypes() const {
    auto call = sendDirect(client_, "GET", QStringLiteral("/company-activity-types"));
    const HttpResponse response = co_await std::move(call);
    QList<CompanyActivityType> types;
    for (const Json& row : answers::dataRows(response)) types.append(CompanyActivityType::fromJson(row));
    co_return types;
}

QCoro::Task<CascadePlan> CalendarRepository::rescheduleCascade(bool dryRun, QString activityId,
                                                               QStringList includeConfirmedIds, QString mode,
                                                               QString scheduledDate,
                                                               std::optional<QString> scheduledTime) const {
    Json body = Json::object();
    body["scheduled_date"] = scheduledDate.toStdString();
    if (scheduledTime) body["scheduled_time"] = scheduledTime->toStdString();
    body["mode"] = mode.toStdString();
    body["dry_run"] = dryRun;
    if (!includeConfirmedIds.isEmpty()) {
        Json ids = Json::array();
        for (const QString& id : includeConfirmedIds) ids.push_back(id.toStdString());
        body["include_confirmed_ids"] = std::move(ids);
    }
    auto call = sendDirect(client_, "POST", activityPath(activityId, "/reschedule-cascade"), std::move(body));
    const HttpResponse response = co_await std::move(call);
    co_return fromData<CascadePlan>(response);
}

QCoro::Task<void> CalendarRepository::batchReschedule(Json updates) const {
    Json body = Json::object();
    body["updates"] = std::move(updates);
    auto call = sendDirect(client_, "PATCH", "/activities/batch/reschedule", std::move(body));
    co_await std::move(call);
}

QCoro::Task<std::optional<QString>> CalendarRepository::startTravel(QString activityId) const {
    auto call = sendDirect(client_, "POST", activityPath(activityId, "/travel"));
    const HttpResponse response = co_await std::move(call);
    const Json& body = answers::body(response);
    auto data = body.find("data");
    if (data == body.end() || !data->is_object()) co_return std::nullopt;
    co_return JsonReader(*data).optText("sms");
}

QCoro::Task<ScheduledActivity> CalendarRepository::checkIn(QString activityId, std::optional<double> latitude,
                                                           std::optional<double> longitude) const {
    auto call =
        sendDirect(client_, "POST", activityPath(activityId, "/check-in"), position(latitude, longitude));
    const HttpResponse response = co_await std::move(call);
    co_return fromData<ScheduledActivity>(response);
}

QCoro::Task<ScheduledActivity> CalendarRepository::pauseActivity(QString activityId) const {
    auto call = sendDirect(client_, "POST", activityPath(activityId, "/pause"));
    const HttpResponse response = co_await std::move(call);
    co_return fromData<ScheduledActivity>(response);
}

QCoro::Task<ScheduledActivity> CalendarRepository::resumeActivity(QString activityId) const {
    auto call = sendDirect(client_, "POST", activityPath(activityId, "/resume"));
    const HttpResponse response = co_await std::move(call);
    co_return fromData<ScheduledActivity>(response);
}

QCoro::Task<ScheduledActivity> CalendarRepository::checkOut(QString activityId,
                                                            std::optional<double> latitude,
                                                            std::optional<double> longitude,
                                                            bool skipSignOff) const {
    Json body = position(latitude, longitude);
    if (skipSignOff) body["skip_sign_off"] = true;
    auto call = sendDirect(client_, "POST", activityPath(activityId, "/check-out"), std::move(body));
    const HttpResponse response = co_await std::move(call);
    co_return fromData<ScheduledActivity>(response);
}

QCoro::Task<OrderedTextMap<std::vector<ActivityPhoto>>> CalendarRepository::getActivityPhotos(
    QString activityId) const {
    auto call = sendDirect(client_, "GET", activityPath(activityId, "/photos"));
    const HttpResponse response = co_await std::move(call);
    const Json data = answers::dataMap(response);
    OrderedTextMap<std::vector<ActivityPhoto>> out;
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (!it->is_array()) continue;
        std::vector<ActivityPhoto> photos;
        for (const Json& element : *it) photos.push_back(ActivityPhoto::fromJson(element));
        out.emplace(JsonReader::toQString(it.key()), std::move(photos));
    }
    co_return out;
}

QCoro::Task<ActivityPhoto> CalendarRepository::uploadActivityPhotoBytes(QString activityId, QByteArray bytes,
                                                                        QString filename,
                                                                        QString type) const {
    MultipartBody form;
    form.addField(QStringLiteral("type"), type);
    form.addBytes(QStringLiteral("photo"), filename, bytes);
    auto call = sendDirect(client_, "POST", activityPath(activityId, "/photos"), std::move(form));
    const HttpResponse response = co_await std::move(call);
    co_return fromData<ActivityPhoto>(response);
}

QCoro::Task<void> CalendarRepository::deleteActivityPhoto(QString photoId) const {
    auto call =
        sendDirect(client_, "DELETE", QStringLiteral("/activity-photos/") + ApiConstants::segment(photoId));
    co_await std::move(call);
}

QCoro::Task<std::vector<ProjectActivityPhotoGroup>> CalendarRepository::getProjectActivityPhotos(
    QString projectId) const {
    auto call = sendDirect(
        client_, "GET", QStringLiteral("/projects/") + ApiConstants::segment(projectId) + "/activity-photos");
    const HttpResponse response = co_await std::move(call);
    co_return answers::toRecords<ProjectActivityPhotoGroup>(answers::dataRows(response));
}

QCoro::Task<OrderedTextMap<std::vector<ActivityChecklistItem>>> CalendarRepository::getActivityChecklist(
    QString activityId) const {
    auto call = sendDirect(client_, "GET", activityPath(activityId, "/checklist"));
    const HttpResponse response = co_await std::move(call);
    const Json data = answers::dataMap(response);
    OrderedTextMap<std::vector<ActivityChecklistItem>> out;
    auto items = data.find("items");
    if (items == data.end() || !items->is_object()) co_return out;
    for (auto it = items->begin(); it != items->end(); ++it) {
        // A phase without items stays out of the map.
        if (!it->is_array() || it->empty()) continue;
        std::vector<ActivityChecklistItem> phase;
        for (const Json& element : *it) phase.push_back(ActivityChecklistItem::fromJson(element));
        out.emplace(JsonReader::toQString(it.key()), std::move(phase));
    }
    co_return out;
}

QCoro::Task<ActivityChecklistItem> CalendarRepository::addChecklistItem(QString activityId,
                                                                        QString title) const {
    Json body = {{"title", title.toStdString()},
                 {"is_required", false},
                 {"requires_photo", false},
                 {"requires_note", false}};
    auto call = sendDirect(client_, "POST", activityPath(activityId, "/checklist/items"), std::move(body));
    const HttpResponse response = co_await std::move(call);
    co_return fromData<ActivityChecklistItem>(response);
}

QCoro::Task<ActivityChecklistItem> CalendarRepository::toggleChecklistItemCompletion(
    QString itemId, std::optional<QString> note) const {
    Json body = Json::object();
    if (note) body["note"] = note->toStdString();
    auto call = sendDirect(client_, "POST",
                           QStringLiteral("/checklist-items/") + ApiConstants::segment(itemId) + "/toggle",
                           std::move(body));
    const HttpResponse response = co_await std::move(call);
    co_return fromData<ActivityChecklistItem>(response);
}

QCoro::Task<std::vector<ActivityInternalNote>> CalendarRepository::listInternalNotes(
    QString activityId) const {
    auto call = sendDirect(client_, "GET", activityPath(activityId, "/internal-notes"));
    const HttpResponse response = co_await std::move(call);
    co_return answers::toRecords<ActivityInternalNote>(
        answers::requiredMapList(answers::body(response), "data"));
}

QCoro::Task<ActivityInternalNote> CalendarRepository::createInternalNote(QString activityId,
                                                                         std::vector<Attachment> attachments,
                                                                         std::optional<QString> body) const {
    MultipartBody form;
    if (body && !body->isEmpty()) form.addField(QStringLiteral("body"), *body);
    for (const Attachment& attachment : attachments)
        form.addBytes(QStringLiteral("attachments[]"), attachment.filename, attachment.bytes);
    auto call = sendDirect(client_, "POST", activityPath(activityId, "/internal-notes"), std::move(form));
    const HttpResponse response = co_await std::move(call);
    co_return fromData<ActivityInternalNote>(response);
}

QCoro::Task<ActivityInternalNote> CalendarRepository::updateInternalNote(QString activityId, QString noteId,
                                                                         std::optional<QString> body) const {
    MultipartBody form;
    form.addField(QStringLiteral("_method"), QStringLiteral("PATCH"));
    if (body) form.addField(QStringLiteral("body"), *body);
    auto call = sendDirect(client_, "POST",
                           activityPath(activityId, "/internal-notes/") + ApiConstants::segment(noteId),
                           std::move(form));
    const HttpResponse response = co_await std::move(call);
    co_return fromData<ActivityInternalNote>(response);
}

QCoro::Task<void> CalendarRepository::deleteInternalNote(QString activityId, QString noteId) const {
    auto call = sendDirect(client_, "DELETE",
                           activityPath(activityId, "/internal-notes/") + ApiConstants::segment(noteId));
    co_await std::move(call);
}

QCoro::Task<ScheduledActivity> CalendarRepository::saveSignature(QString activityId, QString customerName,
                                                                 QString signature) const {
    Json body = {{"signature", signature.toStdString()}, {"customer_name", customerName.toStdString()}};
    auto call = sendDirect(client_, "POST", activityPath(activityId, "/signature"), std::move(body));
    const HttpResponse response = co_await std::move(call);
    co_return fromData<ScheduledActivity>(response);
}

QCoro::Task<Order> CalendarRepository::getOrder(QString orderId) const {
    auto call = sendDirect(client_, "GET", QStringLiteral("/orders/") + ApiConstants::segment(orderId));
    const HttpResponse response = co_await std::move(call);
    co_return fromData<Order>(response);
}

std::optional<QStringList> CalendarRepository::calendarWarnings(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const TransportError& transport) {
        const auto& answer = transport.response();
        if (!answer || answer->statusCode != 422 || !answer->data.is_object()) return std::nullopt;
        const Json& body = answer->data;
        auto flag = body.find("calendar_warning");
        if (flag == body.end() || !flag->is_boolean() || !flag->get<bool>()) return std::nullopt;
        QStringList warnings;
        auto errors = body.find("errors");
        if (errors != body.end() && errors->is_object())
            for (const Json& messages : *errors)
                if (messages.is_array())
                    for (const Json& message : messages) warnings.append(JsonReader::textForm(message));
        if (warnings.isEmpty()) {
            auto message = body.find("message");
            if (message != body.end() && !message->is_null()) {
                const QString text = JsonReader::textForm(*message);
                if (!text.isEmpty()) warnings.append(text);
            }
        }
        return warnings;
    } catch (...) {
    }
    return std::nullopt;
}

Json CalendarRepository::withForceSchedule(Json body) {
    body["force_schedule"] = true;
    return body;
}

const state::Provider<std::shared_ptr<CalendarRepository>>& calendarRepositoryProvider() {
    static const state::Provider<std::shared_ptr<CalendarRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<CalendarRepository>(watchDirectClient(ref)); });
    return provider;
}

}  // namespace hm
