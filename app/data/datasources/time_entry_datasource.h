#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/provider.h"
#include "core/time/date_time.h"
#include "data/datasources/base_datasource.h"
#include "data/models/scheduling/time_entry.h"

namespace hm {

// The time clock: clock-in and -out, breaks, the user's and the team's clock state, entries, the hours
// summary, reviews and manual corrections.
class TimeEntryDatasource : public BaseDataSource {
public:
    // The multipart clock form of checkIn and checkOut.
    struct ClockForm {
        std::optional<double> latitude;
        std::optional<double> longitude;
        std::optional<QString> photoPath;
        std::optional<QByteArray> photoBytes;  // wins over photoPath
        std::optional<QString> notes;
        bool needsReview = false;
        std::optional<QString> reviewReason;   // sent only with needsReview
        QList<QPair<QString, QString>> extra;  // the chosen job and fence fields, first, in order
    };
    struct EntryChanges {
        std::optional<DateTime> checkInAt;
        std::optional<DateTime> checkOutAt;
        std::optional<DateTime> breakStartAt;
        std::optional<DateTime> breakEndAt;
        std::optional<QString> notes;
    };

    explicit TimeEntryDatasource(std::shared_ptr<ApiClient> client);

    QCoro::Task<TimeEntry> checkIn(ClockForm form) const;
    QCoro::Task<TimeEntry> checkOut(ClockForm form) const;
    QCoro::Task<TimeEntry> startBreak(std::optional<QString> notes) const;
    QCoro::Task<TimeEntry> endBreak(std::optional<QString> notes) const;
    QCoro::Task<TimeEntryStatus> getStatus() const;
    QCoro::Task<QList<TeamMemberClockStatus>> getTeamStatus() const;
    // A bounded period (both dates) reads up to 20 pages of 200; otherwise one page of 50. `capped` says
    // the backend announced entries beyond what was read.
    QCoro::Task<WholeList<TimeEntry>> getTimeEntries(std::optional<QString> from, std::optional<QString> to,
                                                     std::optional<QString> userId) const;
    QCoro::Task<QList<TimeEntrySummaryItem>> getSummary(QString from, QString to) const;
    QCoro::Task<QList<TimeEntry>> getPendingReviews() const;
    // The times travel as given when they carry "Z" or an offset; a bare local time is sent in UTC.
    QCoro::Task<TimeEntry> resolveReview(QString entryId, QString action, std::optional<QString> checkInAt,
                                         std::optional<QString> checkOutAt,
                                         std::optional<QString> reviewNotes,
                                         std::optional<qint64> breakMinutes) const;
    // Times are sent in UTC.
    QCoro::Task<TimeEntry> createEntry(QString userId, DateTime checkInAt, DateTime checkOutAt,
                                       QString editReason, QString notes,
                                       std::optional<DateTime> breakStartAt,
                                       std::optional<DateTime> breakEndAt) const;
    QCoro::Task<TimeEntry> updateEntry(QString entryId, EntryChanges changes, QString editReason) const;
    // Not through apiCall: a failure stays the HTTP client's TransportError.
    QCoro::Task<void> deleteEntry(QString entryId, QString reason) const;
    QCoro::Task<void> dismissTodayReminder() const;

    // "entry", else "data", else the whole body.
    static TimeEntry entryOf(const HttpResponse& response);

private:
    QCoro::Task<TimeEntry> clock(const char* path, const char* photoName, ClockForm form) const;
    QCoro::Task<TimeEntry> breakCall(const char* path, std::optional<QString> notes) const;
};

const state::Provider<std::shared_ptr<TimeEntryDatasource>>& timeEntryDatasourceProvider();

}  // namespace hm
