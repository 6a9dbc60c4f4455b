#include "data/repositories/job_schedule_repository.h"

#include "core/config/api_constants.h"
#include "core/network/http_client.h"
#include "core/time/calendar_day.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/form_builder.h"
#include "data/datasources/query_builder.h"
#include "data/datasources/response_envelope.h"
#include "data/repositories/direct_request.h"

namespace hm {
namespace {

QString schedulePath(const QString& projectId, const QString& tail = {}) {
    return QStringLiteral("/projects/") + ApiConstants::segment(projectId) + QStringLiteral("/schedule") +
           tail;
}

QString jobScheduleTaskPath(const QString& projectId, const QString& taskId) {
    return schedulePath(projectId, QStringLiteral("/tasks/") + ApiConstants::segment(taskId));
}

QCoro::Task<JobSchedule> scheduleOf(QCoro::Task<HttpResponse> call) {
    const Json data = co_await answers::dataMapOf(std::move(call));
    co_return JobSchedule(data);
}

// The reads the company schedule can do without: a backend lacking them leaves the list empty.
QCoro::Task<QList<Json>> optionalRows(QCoro::Task<HttpResponse> call) {
    try {
        const QList<Json> rows = co_await answers::dataRowsOf(std::move(call));
        co_return rows;
    } catch (...) {
        co_return QList<Json>();
    }
}

}  // namespace

JobScheduleRepository::JobScheduleRepository(std::shared_ptr<HttpClient> client)
    : client_(std::move(client)) {}

QCoro::Task<JobSchedule> JobScheduleRepository::load(QString projectId) const {
    auto call = sendDirect(client_, "GET", schedulePath(projectId));
    return scheduleOf(std::move(call));
}

QCoro::Task<JobSchedule> JobScheduleRepository::save(QString projectId, Json body,
                                                     std::optional<QString> taskId) const {
    auto call =
        taskId
            ? sendDirect(client_, "PATCH", jobScheduleTaskPath(projectId, *taskId), std::move(body))
            : sendDirect(client_, "POST", schedulePath(projectId, QStringLiteral("/tasks")), std::move(body));
    return scheduleOf(std::move(call));
}

QCoro::Task<JobSchedule> JobScheduleRepository::remove(QString projectId, QString taskId,
                                                       Json revision) const {
    const Json body = BodyBuilder().set("revision", revision);
    auto call = sendDirect(client_, "DELETE", jobScheduleTaskPath(projectId, taskId), body);
    return scheduleOf(std::move(call));
}

QCoro::Task<JobSchedule> JobScheduleRepository::act(QString projectId, QString action, Json body) const {
    auto call =
        sendDirect(client_, "POST", schedulePath(projectId, QLatin1Char('/') + ApiConstants::segment(action)),
                   std::move(body));
    return scheduleOf(std::move(call));
}

QCoro::Task<void> JobScheduleRepository::saveTemplate(QString projectId, QString name, QString type) const {
    const Json body = BodyBuilder().set("name", name).set("job_type", type);
    auto call = sendDirect(client_, "POST", schedulePath(projectId, QStringLiteral("/templates")), body);
    return answers::nothingOf(std::move(call));
}

QCoro::Task<Json> JobScheduleRepository::calendar(QDate from, QDate to, bool board, bool mine) const {
    QueryBuilder query;
    query.add(QStringLiteral("from"), FormBuilder::text(from))
        .add(QStringLiteral("to"), FormBuilder::text(to));
    if (mine) query.add(QStringLiteral("scope"), "mine");
    if (board) query.add(QStringLiteral("activities"), 1);
    auto call = sendDirect(client_, "GET", QStringLiteral("/job-schedule"), {}, query);
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<QList<Json>> JobScheduleRepository::timeOff(QDate from, QDate to) const {
    const QueryParameters query = QueryBuilder()
                                      .add(QStringLiteral("from"), FormBuilder::text(from))
                                      .add(QStringLiteral("to"), FormBuilder::text(to))
                                      .add(QStringLiteral("status"), "approved");
    auto call = sendDirect(client_, "GET", QStringLiteral("/time-off"), {}, query);
    return optionalRows(std::move(call));
}

QCoro::Task<QList<Json>> JobScheduleRepository::clockedIn() const {
    auto call = sendDirect(client_, "GET", QStringLiteral("/time-entries/team-status"));
    return optionalRows(std::move(call));
}

QCoro::Task<void> JobScheduleRepository::moveActivity(QString activityId, Json body) const {
    auto call = sendDirect(client_, "PUT", QStringLiteral("/activities/") + ApiConstants::segment(activityId),
                           std::move(body));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<QByteArray> JobScheduleRepository::lookaheadPdf(QDate from, bool mine) const {
    QueryBuilder query;
    query.add(QStringLiteral("from"), FormBuilder::text(from));
    if (mine) query.add(QStringLiteral("scope"), "mine");
    auto call = sendDirect(client_, "GET", QStringLiteral("/job-schedule/lookahead.pdf"), {}, query);
    const QByteArray pdf = co_await answers::bytesOf(std::move(call));
    if (pdf.isEmpty()) ResponseEnvelope::typeFailure("lookahead.pdf", "expected the PDF's bytes");
    co_return pdf;
}

DateTime scheduleShiftDate(const DateTime& date, int days) {
    const QDate shifted = calendar_day::addDays(calendar_day::civilDate(date), days);
    // startOfDay: where local midnight is skipped by a clock change, the day's first valid moment.
    return DateTime::fromQDateTime(shifted.startOfDay(Qt::LocalTime));
}

int scheduleDayDistance(const DateTime& a, const DateTime& b) {
    // Calendar dates, not instants: a daylight-saving change between them never gives 23 or 25 hours.
    return static_cast<int>(calendar_day::civilDate(b).daysTo(calendar_day::civilDate(a)));
}

const state::Provider<std::shared_ptr<JobScheduleRepository>>& jobScheduleRepositoryProvider() {
    static const state::Provider<std::shared_ptr<JobScheduleRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<JobScheduleRepository>(watchDirectClient(ref)); },
        {QStringLiteral("jobScheduleRepositoryProvider")});
    return provider;
}

}  // namespace hm
