#include "data/datasources/time_entry_datasource.h"

#include "core/log/debug_console.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/utils/number_text.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"
#include "data/json/json_reader.h"

namespace hm {
namespace {

// A malformed entry fails the whole call; development builds show the offending map first.
template <class T>
T readLogged(const Json& map, const char* what) {
    try {
        return T::fromJson(map);
    } catch (...) {
#ifndef NDEBUG
        debugPrint(QStringLiteral("❌ %1.fromJson FAILED for: %2")
                       .arg(QLatin1String(what), QString::fromStdString(map.dump())));
#endif
        throw;
    }
}

QString utcText(const DateTime& time) {
    return time.toUtc().toIso8601();
}

Json entryOrData(const Json& body) {
    for (const char* key : {"entry", "data"}) {
        const Json* value = ResponseEnvelope::find(body, key);
        if (value && value->is_object()) return *value;
    }
    return body;
}

template <class T>
QList<T> dataListOrEmpty(const Json& source) {
    return BaseDataSource::convertAll<T>(ResponseEnvelope::list(ResponseEnvelope::find(source, "data")));
}

}  // namespace

TimeEntryDatasource::TimeEntryDatasource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

TimeEntry TimeEntryDatasource::entryOf(const HttpResponse& response) {
    return TimeEntry::fromJson(entryOrData(ResponseEnvelope::body(response.data)));
}

QCoro::Task<TimeEntry> TimeEntryDatasource::clock(const char* path, const char* photoName,
                                                  ClockForm form) const {
    MultipartBody body;
    for (const auto& [name, value] : form.extra) body.addField(name, value);
    if (form.latitude) body.addField(QStringLiteral("latitude"), numberText(*form.latitude));
    if (form.longitude) body.addField(QStringLiteral("longitude"), numberText(*form.longitude));
    if (form.notes) body.addField(QStringLiteral("notes"), *form.notes);
    if (form.needsReview) {
        body.addField(QStringLiteral("needs_review"), QStringLiteral("1"));
        if (form.reviewReason) body.addField(QStringLiteral("review_reason"), *form.reviewReason);
    }
    // The part is always a JPEG under a fixed name, whatever the picked file was called.
    if (form.photoBytes)
        body.addFile({QStringLiteral("photo"), QLatin1String(photoName), "image/jpeg", *form.photoBytes, {}});
    else if (form.photoPath)
        body.addFile({QStringLiteral("photo"), QLatin1String(photoName), "image/jpeg", {}, *form.photoPath});
    auto call = postForm(QLatin1String(path), std::move(body));
    const HttpResponse response = co_await std::move(call);
    co_return entryOf(response);
}

QCoro::Task<TimeEntry> TimeEntryDatasource::checkIn(ClockForm form) const {
    return clock("/time-entries/check-in", "checkin.jpg", std::move(form));
}

QCoro::Task<TimeEntry> TimeEntryDatasource::checkOut(ClockForm form) const {
    return clock("/time-entries/check-out", "checkout.jpg", std::move(form));
}

QCoro::Task<TimeEntry> TimeEntryDatasource::breakCall(const char* path, std::optional<QString> notes) const {
    RequestBody body;
    if (notes) body = RequestBody(Json{{"notes", notes->toStdString()}});
    auto call = post(QLatin1String(path), std::move(body));
    const HttpResponse response = co_await std::move(call);
    co_return entryOf(response);
}

QCoro::Task<TimeEntry> TimeEntryDatasource::startBreak(std::optional<QString> notes) const {
    return breakCall("/time-entries/start-break", std::move(notes));
}

QCoro::Task<TimeEntry> TimeEntryDatasource::endBreak(std::optional<QString> notes) const {
    return breakCall("/time-entries/end-break", std::move(notes));
}

QCoro::Task<TimeEntryStatus> TimeEntryDatasource::getStatus() const {
    auto call = get(QStringLiteral("/time-entries/status"));
    const HttpResponse response = co_await std::move(call);
    co_return readLogged<TimeEntryStatus>(
        ResponseEnvelope::dataIfObject(ResponseEnvelope::body(response.data)), "TimeEntryStatus");
}

QCoro::Task<QList<TeamMemberClockStatus>> TimeEntryDatasource::getTeamStatus() const {
    auto call = get(QStringLiteral("/time-entries/team-status"));
    const HttpResponse response = co_await std::move(call);
    co_return dataListOrEmpty<TeamMemberClockStatus>(ResponseEnvelope::body(response.data));
}

QCoro::Task<WholeList<TimeEntry>> TimeEntryDatasource::getTimeEntries(std::optional<QString> from,
                                                                      std::optional<QString> to,
                                                                      std::optional<QString> userId) const {
    const bool bounded = from && to;
    QueryBuilder base;
    base.opt(QStringLiteral("user_id"), userId)
        .opt(QStringLiteral("from"), from)
        .opt(QStringLiteral("to"), to);
    base.add(QStringLiteral("per_page"), bounded ? 200 : 50);
    WholeList<TimeEntry> out;
    for (int page = 1; page <= 20; ++page) {
        QueryParameters query = base.build();
        query.append({QStringLiteral("page"), QString::number(page)});
        auto call = get(QStringLiteral("/time-entries"), std::move(query));
        const HttpResponse response = co_await std::move(call);
        const Json& body = ResponseEnvelope::body(response.data);
        const QList<Json> rows = ResponseEnvelope::list(ResponseEnvelope::find(body, "data"));
        for (const Json& row : rows) out.items.append(readLogged<TimeEntry>(row, "TimeEntry"));
        if (rows.isEmpty()) {
            out.capped = false;  // the backend had nothing more after all
            break;
        }
        const qint64 lastPage = ResponseEnvelope::pageMeta(body, rows.size()).lastPage;
        out.capped = page < lastPage;
        if (!bounded || page >= lastPage) break;
    }
    co_return out;
}

QCoro::Task<QList<TimeEntrySummaryItem>> TimeEntryDatasource::getSummary(QString from, QString to) const {
    QueryParameters query = QueryBuilder().add(QStringLiteral("from"), from).add(QStringLiteral("to"), to);
    auto call = get(QStringLiteral("/time-entries/summary"), std::move(query));
    const HttpResponse response = co_await std::move(call);
    const Json payload = ResponseEnvelope::dataIfObject(ResponseEnvelope::body(response.data));
    co_return convertAll<TimeEntrySummaryItem>(
        ResponseEnvelope::list(ResponseEnvelope::find(payload, "summary")));
}

QCoro::Task<QList<TimeEntry>> TimeEntryDatasource::getPendingReviews() const {
    auto call = get(QStringLiteral("/time-entries/pending-reviews"));
    const HttpResponse response = co_await std::move(call);
    co_return dataListOrEmpty<TimeEntry>(ResponseEnvelope::body(response.data));
}

QCoro::Task<TimeEntry> TimeEntryDatasource::resolveReview(QString entryId, QString action,
                                                          std::optional<QString> checkInAt,
                                                          std::optional<QString> checkOutAt,
                                                          std::optional<QString> reviewNotes,
                                                          std::optional<qint64> breakMinutes) const {
    // Kept as the reviewer wrote them, but never without a zone: a bare local time is sent in UTC.
    if (checkInAt) checkInAt = answers::withZone(*checkInAt);
    if (checkOutAt) checkOutAt = answers::withZone(*checkOutAt);
    Json body = BodyBuilder()
                    .set("action", action)
                    .opt("review_notes", reviewNotes)
                    .opt("check_in_at", checkInAt)
                    .opt("check_out_at", checkOutAt)
                    .opt("break_minutes", breakMinutes);
    auto call = patch(QStringLiteral("/time-entries/") + segment(entryId) + QStringLiteral("/review"),
                      std::move(body));
    const HttpResponse response = co_await std::move(call);
    co_return entryOf(response);
}

QCoro::Task<TimeEntry> TimeEntryDatasource::createEntry(QString userId, DateTime checkInAt,
                                                        DateTime checkOutAt, QString editReason,
                                                        QString notes, std::optional<DateTime> breakStartAt,
                                                        std::optional<DateTime> breakEndAt) const {
    BodyBuilder body;
    if (const auto number = parseIntegerText(userId))
        body.set("user_id", *number);
    else
        body.set("user_id", userId);
    body.set("check_in_at", utcText(checkInAt)).set("check_out_at", utcText(checkOutAt));
    if (breakStartAt) body.set("break_start_at", utcText(*breakStartAt));
    if (breakEndAt) body.set("break_end_at", utcText(*breakEndAt));
    body.nonEmpty("notes", notes).nonEmpty("edit_reason", editReason);
    auto call = post(QStringLiteral("/time-entries"), body.build());
    const HttpResponse response = co_await std::move(call);
    co_return entryOf(response);
}

QCoro::Task<TimeEntry> TimeEntryDatasource::updateEntry(QString entryId, EntryChanges changes,
                                                        QString editReason) const {
    BodyBuilder body;
    const std::pair<const char*, const std::optional<DateTime>*> times[] = {
        {"check_in_at", &changes.checkInAt},
        {"check_out_at", &changes.checkOutAt},
        {"break_start_at", &changes.breakStartAt},
        {"break_end_at", &changes.breakEndAt}};
    for (const auto& [key, time] : times)
        if (*time) body.set(key, utcText(**time));
    body.opt("notes", changes.notes).set("edit_reason", editReason);
    auto call = patch(QStringLiteral("/time-entries/") + segment(entryId), body.build());
    const HttpResponse response = co_await std::move(call);
    co_return entryOf(response);
}

QCoro::Task<void> TimeEntryDatasource::deleteEntry(QString entryId, QString reason) const {
    Json body = Json::object();
    if (!reason.isEmpty()) body["reason"] = reason.toStdString();
    auto call = apiClient()->del(QStringLiteral("/time-entries/") + segment(entryId), std::move(body));
    co_await std::move(call);
}

QCoro::Task<void> TimeEntryDatasource::dismissTodayReminder() const {
    auto call = post(QStringLiteral("/time-entries/dismiss-today"));
    return answers::nothingOf(std::move(call));
}

const state::Provider<std::shared_ptr<TimeEntryDatasource>>& timeEntryDatasourceProvider() {
    static const state::Provider<std::shared_ptr<TimeEntryDatasource>> provider([](state::Ref& ref) {
        return std::make_shared<TimeEntryDatasource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
