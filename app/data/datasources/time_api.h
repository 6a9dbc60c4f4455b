#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "core/time/calendar_day.h"
#include "data/datasources/base_datasource.h"
#include "data/json/json_fwd.h"
#include "data/models/scheduling/nearby_job.h"

namespace hm {

// The crew time calls: jobs near the device, job switch, crew punches, weekly timesheets and their approval,
// the time policy with the company holidays, and time off. Answers are unwrapped from "data" when they have
// it; maps and lists the callers read go back as the backend sent them.
class TimeApi : public BaseDataSource {
public:
    struct CrewResult {
        int done = 0;
        int skipped = 0;
        bool operator==(const CrewResult&) const = default;
    };

    explicit TimeApi(std::shared_ptr<ApiClient> client);

    // The date parameter of the crew time calls and of the schedule, crew board, export and punch list
    // queries: "2026-03-05"; a year below 1000 keeps its few digits ("987-01-01").
    static QString ymd(const QDate& day) { return calendar_day::ymd(day); }

    QCoro::Task<QList<NearbyJob>> nearbyJobs(std::optional<double> latitude, std::optional<double> longitude,
                                             std::optional<double> accuracy) const;
    // The punches made and the people skipped when the answer counts them ("entries", "skipped_user_ids"),
    // none when it does not.
    QCoro::Task<std::optional<CrewResult>> switchJob(Json body) const;
    // `action`: "check-in", "check-out", "start-break" or "end-break".
    QCoro::Task<CrewResult> crew(QString action, Json body) const;
    QCoro::Task<QList<Json>> crewList() const;
    QCoro::Task<Json> timesheets(QDate week) const;
    QCoro::Task<Json> approve(QString week, QList<qint64> userIds) const;
    QCoro::Task<void> reopen(QString week, qint64 userId) const;
    QCoro::Task<Json> policy() const;
    QCoro::Task<Json> savePolicy(Json body) const;
    QCoro::Task<QList<Json>> holidays(int year) const;
    QCoro::Task<void> addHoliday(QString date, QString name) const;
    QCoro::Task<void> deleteHoliday(QString id) const;
    QCoro::Task<QList<Json>> timeOff() const;
    QCoro::Task<void> requestTimeOff(Json body) const;
    QCoro::Task<void> decideTimeOff(QString id, QString status) const;
    QCoro::Task<void> cancelTimeOff(QString id) const;
    QCoro::Task<Json> balance() const;
};

// The one TimeApi, on the shared client; kept for the run.
const state::Provider<std::shared_ptr<TimeApi>>& timeApiProvider();

}  // namespace hm
