#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>
#include <memory>
#include <utility>

#include "core/network/request_options.h"
#include "core/state/future_provider.h"
#include "core/state/provider.h"
#include "data/json/ordered_text_map.h"

namespace hm {

class HttpClient;

// The signed-in user's private calendar subscription address.
struct CalendarFeed {
    QString url;
    bool operator==(const CalendarFeed&) const = default;
};

// What a project-plan import created and updated.
struct ProjectPlanImport {
    qint64 created = 0;
    qint64 updated = 0;
    bool operator==(const ProjectPlanImport&) const = default;
};

// A range of calendar days, both ends included.
struct DateRange {
    QDate start;
    QDate end;
    bool operator==(const DateRange&) const = default;
};

// An account key of the outside system -> the account code to use, in the order typed.
using AccountMap = OrderedTextMap<QString>;

// The integrations that move files: accounting and payroll exports, the calendar feed, cloud-drive attach
// sessions and project-plan files, on the direct road. A failed export gives no bytes at all.
class IntegrationFilesRepository {
public:
    explicit IntegrationFilesRepository(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    QCoro::Task<CalendarFeed> getCalendarFeed() const;
    // The previous address stops working at once.
    QCoro::Task<CalendarFeed> regenerateCalendarFeed() const;
    QCoro::Task<QByteArray> accountingExport(QueryParameters query) const;
    QCoro::Task<QByteArray> payrollTimesheets(QueryParameters query) const;
    // The address to open in the browser; it comes back through "hollowmere://cloud-files".
    QCoro::Task<QString> cloudFilesSession(QString projectId, QString drive) const;
    QCoro::Task<ProjectPlanImport> msProjectImport(QString projectId, QByteArray bytes,
                                                   QString fileName) const;
    QCoro::Task<QByteArray> msProjectExport(QString projectId) const;

    // "xml" for the ComputerEase invoice and bill files, "csv" for every other export.
    static QString accountingExtension(const QString& system, const QString& record);
    static QueryParameters accountingExportQuery(const AccountMap& accounts, const QString& companyCode,
                                                 const QDate& from, const QString& record,
                                                 const QString& system, const QDate& to);
    // Pairs "key=value" split at line breaks, commas and semicolons; anything else is skipped.
    static AccountMap parseAccountMap(const QString& text);
    static QueryParameters payrollExportQuery(const QString& clientCode, const QString& format,
                                              const QDate& from, const QString& overtimeCode,
                                              const QString& regularCode, const QDate& to);
    // The month before today's.
    static DateRange lastFullMonth(const QDate& today);
    // Monday to Sunday of the week before today's.
    static DateRange lastFullWeek(const QDate& today);

private:
    QCoro::Task<QByteArray> bytesOf(QString path, QueryParameters query = {}) const;

    std::shared_ptr<HttpClient> client_;
};

const state::Provider<std::shared_ptr<IntegrationFilesRepository>>& integrationFilesRepositoryProvider();
const state::FutureProvider<CalendarFeed>& calendarFeedProvider();

}  // namespace hm
