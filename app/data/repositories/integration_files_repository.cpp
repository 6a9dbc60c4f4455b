#include "data/repositories/integration_files_repository.h"

#include <QRegularExpression>

#include "core/config/api_constants.h"
#include "core/state/ref.h"
#include "core/time/calendar_day.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/response_envelope.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/repositories/direct_request.h"
#include "data/repositories/repository_value.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

QString projectPath(const QString& projectId, const QString& tail) {
    return QStringLiteral("/projects/") + ApiConstants::segment(projectId) + tail;
}

void addTrimmed(QueryParameters& query, const QString& key, const QString& value, bool wanted) {
    const QString trimmed = value.trimmed();
    if (wanted && !trimmed.isEmpty()) query.append({key, trimmed});
}

CalendarFeed feedOf(const HttpResponse& response) {
    return {JsonReader(Env::dataOrBody(response.data)).textOr("url", QString())};
}

}  // namespace

QString IntegrationFilesRepository::accountingExtension(const QString& system, const QString& record) {
    const bool xml = system == u"computerease" && (record == u"invoices" || record == u"bills");
    return xml ? QStringLiteral("xml") : QStringLiteral("csv");
}

QueryParameters IntegrationFilesRepository::accountingExportQuery(const AccountMap& accounts,
                                                                  const QString& companyCode,
                                                                  const QDate& from, const QString& record,
                                                                  const QString& system, const QDate& to) {
    QueryParameters query{{QStringLiteral("system"), system},
                          {QStringLiteral("record"), record},
                          {QStringLiteral("from"), calendar_day::ymd(from)},
                          {QStringLiteral("to"), calendar_day::ymd(to)}};
    addTrimmed(query, QStringLiteral("company_code"), companyCode,
               system == u"spectrum" || system == u"vista");
    for (const auto& [key, value] : accounts) query.append({QStringLiteral("accounts[") + key + u']', value});
    return query;
}

AccountMap IntegrationFilesRepository::parseAccountMap(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[\\r\\n,;]"));
    AccountMap out;
    for (const QString& piece : text.split(separators)) {
        const QStringList parts = piece.split(u'=');
        if (parts.size() != 2) continue;
        const QString key = parts[0].trimmed();
        const QString value = parts[1].trimmed();
        if (key.isEmpty() || value.isEmpty()) continue;
        out.insert_or_assign(key, value);
    }
    return out;
}

QueryParameters IntegrationFilesRepository::payrollExportQuery(const QString& clientCode,
                                                               const QString& format, const QDate& from,
                                                               const QString& overtimeCode,
                                                               const QString& regularCode, const QDate& to) {
    QueryParameters query{{QStringLiteral("format"), format},
                          {QStringLiteral("from"), calendar_day::ymd(from)},
                          {QStringLiteral("to"), calendar_day::ymd(to)}};
    const bool codes = format == u"paychex" || format == u"paylocity";
    addTrimmed(query, QStringLiteral("client_code"), clientCode, format == u"adp" || format == u"paychex");
    addTrimmed(query, QStringLiteral("regular_code"), regularCode, codes);
    addTrimmed(query, QStringLiteral("overtime_code"), overtimeCode, codes);
    return query;
}

// Calendar days, not spans of 24 hours: a daylight-saving change inside the range must not move a date.
DateRange IntegrationFilesRepository::lastFullMonth(const QDate& today) {
    const QDate firstOfThisMonth(today.year(), today.month(), 1);
    return {firstOfThisMonth.addMonths(-1), firstOfThisMonth.addDays(-1)};
}

DateRange IntegrationFilesRepository::lastFullWeek(const QDate& today) {
    const QDate monday = calendar_day::mondayOf(today);
    return {monday.addDays(-7), monday.addDays(-1)};
}

QCoro::Task<QByteArray> IntegrationFilesRepository::bytesOf(QString path, QueryParameters query) const {
    const HttpResponse response = co_await sendDirect(client_, "GET", std::move(path), {}, std::move(query));
    co_return answers::bytes(response);
}

QCoro::Task<CalendarFeed> IntegrationFilesRepository::getCalendarFeed() const {
    const HttpResponse response = co_await sendDirect(client_, "GET", QStringLiteral("/calendar-feed"));
    co_return feedOf(response);
}

QCoro::Task<CalendarFeed> IntegrationFilesRepository::regenerateCalendarFeed() const {
    const HttpResponse response =
        co_await sendDirect(client_, "POST", QStringLiteral("/calendar-feed/regenerate"));
    co_return feedOf(response);
}

QCoro::Task<QByteArray> IntegrationFilesRepository::accountingExport(QueryParameters query) const {
    co_return co_await bytesOf(QStringLiteral("/integrations/accounting/export"), std::move(query));
}

QCoro::Task<QByteArray> IntegrationFilesRepository::payrollTimesheets(QueryParameters query) const {
    co_return co_await bytesOf(QStringLiteral("/integrations/payroll/timesheets"), std::move(query));
}

QCoro::Task<QString> IntegrationFilesRepository::cloudFilesSession(QString projectId, QString drive) const {
    const Json body = BodyBuilder().set("provider", drive).set("return_to", "hollowmere://cloud-files");
    const HttpResponse response = co_await sendDirect(
        client_, "POST", projectPath(projectId, QStringLiteral("/cloud-files/session")), body);
    co_return answers::requiredText(Env::dataOrBody(response.data), "url");
}

QCoro::Task<ProjectPlanImport> IntegrationFilesRepository::msProjectImport(QString projectId,
                                                                           QByteArray bytes,
                                                                           QString fileName) const {
    MultipartBody form;
    form.addFile(
        {QStringLiteral("file"), fileName, MultipartBody::contentTypeForFileName(fileName), bytes, {}});
    const HttpResponse response = co_await sendDirect(
        client_, "POST", projectPath(projectId, QStringLiteral("/schedule/ms-project")), std::move(form));
    const Json data = Env::dataOrBody(response.data);
    co_return ProjectPlanImport{Env::count(data, "created"), Env::count(data, "updated")};
}

QCoro::Task<QByteArray> IntegrationFilesRepository::msProjectExport(QString projectId) const {
    co_return co_await bytesOf(projectPath(projectId, QStringLiteral("/schedule/ms-project")));
}

const state::Provider<std::shared_ptr<IntegrationFilesRepository>>& integrationFilesRepositoryProvider() {
    static const state::Provider<std::shared_ptr<IntegrationFilesRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<IntegrationFilesRepository>(watchDirectClient(ref)); },
        {QStringLiteral("integrationFilesRepositoryProvider")});
    return provider;
}

const state::FutureProvider<CalendarFeed>& calendarFeedProvider() {
    static const state::FutureProvider<CalendarFeed> provider =
        repositoryValue(QStringLiteral("calendarFeedProvider"), integrationFilesRepositoryProvider(),
                        &IntegrationFilesRepository::getCalendarFeed);
    return provider;
}

}  // namespace hm
