#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/models/scheduling/job_schedule.h"

namespace hm {

class HttpClient;

// The scheduling module's data: one job's schedule and its changes, the company schedule, time off, who is
// clocked in, activity moves and the look-ahead PDF. On the direct road: failures reach the caller as the
// client's TransportError; only timeOff and clockedIn swallow them. Every schedule change answers with the
// job's schedule after the change.
class JobScheduleRepository {
public:
    explicit JobScheduleRepository(std::shared_ptr<HttpClient> client);

    QCoro::Task<JobSchedule> load(QString projectId) const;
    // A new task without `taskId`, else a change of that task.
    QCoro::Task<JobSchedule> save(QString projectId, Json body,
                                  std::optional<QString> taskId = std::nullopt) const;
    QCoro::Task<JobSchedule> remove(QString projectId, QString taskId, Json revision) const;
    // "apply-template", "baseline", "rain", "undo" ...; the body travels unchanged.
    QCoro::Task<JobSchedule> act(QString projectId, QString action, Json body) const;
    QCoro::Task<void> saveTemplate(QString projectId, QString name, QString type) const;
    // The company schedule of a date range ("days", each with its "tasks").
    QCoro::Task<Json> calendar(QDate from, QDate to, bool board = false, bool mine = false) const;
    // Approved time off; empty on any failure.
    QCoro::Task<QList<Json>> timeOff(QDate from, QDate to) const;
    // The team's clock state; empty on any failure.
    QCoro::Task<QList<Json>> clockedIn() const;
    QCoro::Task<void> moveActivity(QString activityId, Json body) const;
    QCoro::Task<QByteArray> lookaheadPdf(QDate from, bool mine = false) const;

private:
    std::shared_ptr<HttpClient> client_;
};

// `date` moved by whole calendar days (no working-day skipping), at local midnight.
DateTime scheduleShiftDate(const DateTime& date, int days);
// Whole calendar days from `b` to `a`, whatever the times of day or daylight-saving changes between them.
int scheduleDayDistance(const DateTime& a, const DateTime& b);

const state::Provider<std::shared_ptr<JobScheduleRepository>>& jobScheduleRepositoryProvider();

}  // namespace hm
