#include <gtest/gtest.h>

#include "core/network/transport_error.h"
#include "data/datasources/analytics_datasource.h"
#include "data/datasources/companycam_datasource.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "data/repositories/analytics_repository.h"
#include "data/repositories/integration_files_repository.h"
#include "data/repositories/quickbooks_desktop_repository.h"
#include "data/repositories/service_integrations_repository.h"
#include "data/repositories/xero_repository.h"
#include "support/fake_backend_multipart.h"

namespace hm::test {
namespace {

TEST(QuickBooksDesktopRepositoryTest, RequestsAndStatus) {
    ClientFixture f;
    const auto repo = std::make_shared<QuickBooksDesktopRepository>(f.http);
    const std::vector<CallCase> rows = {
        {"status", ignoring<QbdStatus>([=] { return repo->status(); }), "GET",
         "/api/v1/quickbooks-desktop/status", "", ""},
        {"connect", ignoring<QbdCredentials>([=] { return repo->connect(); }), "POST",
         "/api/v1/quickbooks-desktop/connect", "", ""},
        {"disconnect", ignoring<void>([=] { return repo->disconnect(); }), "DELETE",
         "/api/v1/quickbooks-desktop/disconnect", "", ""},
        {"connector file", ignoring<QByteArray>([=] { return repo->qwc(); }), "GET",
         "/api/v1/quickbooks-desktop/qwc", "", ""},
    };
    expectRequests(f, rows, "{}");

    const QbdStatus top = QbdStatus::fromJson(Json::parse(
        R"({"connected": true, "username": 42, "synced": {"customers": 12, "invoices": 3.7, "items": null},
            "errors": [{"kind": "invoice"}, {}], "last_session_at": "2024-06-01T10:00:00Z", "sync_from": "soon"})"));
    EXPECT_TRUE(top.connected);
    EXPECT_EQ(top.username, QStringLiteral("42"));
    EXPECT_EQ(top.synced, (std::map<QString, qint64>{{"customers", 12}, {"invoices", 3}, {"items", 0}}));
    EXPECT_EQ(top.errors, (std::vector<QbdSyncError>{{"invoice", ""}, {"", ""}}));
    ASSERT_TRUE(top.lastSessionAt);
    EXPECT_FALSE(top.lastSessionAt->isUtc());
    EXPECT_EQ(*top.lastSessionAt, DateTime::utc(2024, 6, 1, 10)->toLocal());
    EXPECT_FALSE(top.syncFrom);
    EXPECT_FALSE(QbdStatus::fromJson(Json::parse(R"({"connected": "true"})")).connected);
    EXPECT_THROW(QbdStatus::fromJson(Json::parse(R"({"synced": {"a": "1"}})")), JsonReadError);

    f.backend.on("GET", "/api/v1/quickbooks-desktop/status", Answer::rawJson(R"({"connected": true})"));
    EXPECT_TRUE(runTask(repo->status()).value->connected);
    f.backend.on("GET", "/api/v1/quickbooks-desktop/status", Answer::rawJson(R"({"data": [1]})"));
    EXPECT_TRUE(runTask(repo->status()).failedWith<JsonReadError>());
    f.backend.on("POST", "/api/v1/quickbooks-desktop/connect",
                 Answer::rawJson(R"({"data": {"username": "u"}})"));
    EXPECT_TRUE(runTask(repo->connect()).failedWith<JsonReadError>());
    f.backend.on("GET", "/api/v1/quickbooks-desktop/qwc", Answer::empty(200));
    EXPECT_EQ(runTask(repo->qwc()).value, QByteArray());
}

TEST(XeroRepositoryTest, RequestsAndStatus) {
    ClientFixture f;
    const auto repo = std::make_shared<XeroRepository>(f.http);
    const Json settings = Json::parse(R"({"sales_account_code": "200"})");
    const std::vector<CallCase> rows = {
        {"status", ignoring<XeroStatus>([=] { return repo->status(); }), "GET", "/api/v1/xero/status", "",
         ""},
        {"auth", ignoring<QString>([=] { return repo->authUrl(); }), "GET", "/api/v1/xero/auth-url", "", ""},
        {"settings", ignoring<void>([=] { return repo->updateSettings(settings); }), "PUT",
         "/api/v1/xero/settings", "", R"({"sales_account_code": "200"})"},
        {"accounts", ignoring<std::vector<XeroAccount>>([=] { return repo->accounts(); }), "GET",
         "/api/v1/xero/accounts", "", ""},
        {"sync", ignoring<void>([=] { return repo->sync(); }), "POST", "/api/v1/xero/sync", "", ""},
        {"contacts", ignoring<Json>([=] { return repo->importContacts(); }), "POST",
         "/api/v1/xero/import-contacts", "", ""},
        {"disconnect", ignoring<void>([=] { return repo->disconnect(); }), "DELETE",
         "/api/v1/xero/disconnect", "", ""},
    };
    expectRequests(f, rows, R"({"data": {}})");

    const XeroStatus empty = XeroStatus::fromJson(Json::object());
    EXPECT_TRUE(empty.configured);
    EXPECT_FALSE(empty.connected || empty.atLimit || empty.tenantName || empty.lastSyncAt);
    EXPECT_EQ(*empty.settings, Json::object());
    EXPECT_TRUE(empty.counts.empty() && empty.errors.empty());
    EXPECT_FALSE(XeroStatus::fromJson(Json::parse(R"({"configured": false})")).configured);
    const XeroStatus counted = XeroStatus::fromJson(
        Json::parse(R"({"counts": {"contacts": {"synced": 10, "failed": 2}, "invoices": {"synced": 4.9}}})"));
    EXPECT_EQ(counted.counts,
              (std::map<QString, XeroSyncCount>{{"contacts", {10, 2}}, {"invoices", {4, 0}}}));
    EXPECT_TRUE(XeroStatus::fromJson(Json::parse(R"({"counts": []})")).counts.empty());
    EXPECT_THROW(XeroStatus::fromJson(Json::parse(R"({"counts": {"a": 1}})")), JsonReadError);

    f.backend.on("GET", "/api/v1/xero/status", Answer::rawJson(R"({"configured": false})"));
    EXPECT_FALSE(runTask(repo->status()).value->configured);
    f.backend.on("GET", "/api/v1/xero/accounts",
                 Answer::rawJson(R"({"data": {"accounts": [{"id": 1, "code": 200, "name": "Sales"}]}})"));
    EXPECT_EQ(runTask(repo->accounts()).value, (std::vector<XeroAccount>{{"1", "200", "Sales", ""}}));
    f.backend.on("GET", "/api/v1/xero/auth-url", Answer::rawJson(R"({"data": {"url": 5}})"));
    EXPECT_TRUE(runTask(repo->authUrl()).failedWith<JsonReadError>());
}

TEST(ServiceIntegrationsRepositoryTest, RequestsAndRecords) {
    ClientFixture f;
    const auto repo = std::make_shared<ServiceIntegrationsRepository>(f.http);
    const Json fleetSettings = Json::parse(R"({"provider": "linxup", "token": "t"})");
    // clang-format off
    const std::vector<CallCase> rows = {
        {"leads", ignoring<MarketplaceLeadsState>([=] { return repo->marketplaceLeads(); }), "GET", "/api/v1/service-integrations/marketplace-leads", "", ""},
        {"connect", ignoring<MarketplaceLeadsState>([=] { return repo->connect("angi"); }), "POST", "/api/v1/service-integrations/marketplace-leads/angi", "", ""},
        {"fleet", ignoring<FleetState>([=] { return repo->fleet(); }), "GET", "/api/v1/service-integrations/fleet", "", ""},
        {"fresh fleet", ignoring<FleetState>([=] { return repo->fleet(true); }), "GET", "/api/v1/service-integrations/fleet", "fresh=1", ""},
        {"connect fleet", ignoring<FleetState>([=] { return repo->connectFleet(fleetSettings); }), "PUT", "/api/v1/service-integrations/fleet", "", R"({"provider": "linxup", "token": "t"})"},
        {"disconnect fleet", ignoring<void>([=] { return repo->disconnectFleet(); }), "DELETE", "/api/v1/service-integrations/fleet", "", ""},
        {"thumbtack", ignoring<ThumbtackAccount>([=] { return repo->thumbtack(); }), "GET", "/api/v1/thumbtack/status", "", ""},
        {"thumbtack auth", ignoring<QString>([=] { return repo->thumbtackAuthUrl(); }), "GET", "/api/v1/thumbtack/auth-url", "", ""},
        {"thumbtack off", ignoring<void>([=] { return repo->disconnectThumbtack(); }), "DELETE", "/api/v1/thumbtack/disconnect", "", ""},
        {"reply", ignoring<void>([=] { return repo->replyOnThumbtack("d1", "On my way"); }), "POST", "/api/v1/thumbtack/leads/d1/messages", "", R"({"text": "On my way"})"},
        {"job status", ignoring<void>([=] { return repo->thumbtackJobStatus("d1", "job_complete"); }), "POST", "/api/v1/thumbtack/leads/d1/job-status", "", R"({"status": "job_complete"})"},
        {"roof report", ignoring<RoofMeasurement>([=] { return repo->importMeasurementReport("p1", "%PDF", "roof.pdf"); }), "POST", "/api/v1/projects/p1/measurement-reports", "", std::nullopt},
    };
    // clang-format on
    expectRequests(f, rows, R"({"data": {"measurement": {}}})");
    const QList<MultipartPart> parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0].name, "file");
    EXPECT_EQ(parts[0].filename, "roof.pdf");

    const MarketplaceLeadsState none = MarketplaceLeadsState::fromJson(Json::object());
    EXPECT_TRUE(none.providers.empty() && none.recent.empty());
    const MarketplaceDelivery delivery = MarketplaceDelivery::fromJson(Json::parse(R"({"id": "d1"})"));
    EXPECT_EQ(delivery.provider, "other");
    EXPECT_EQ(delivery.status, "lead");
    EXPECT_FALSE(delivery.canReply || delivery.createdAt);
    EXPECT_THROW(MarketplaceProvider::fromJson(Json::parse(R"({"provider": "angi"})")), JsonReadError);
    EXPECT_THROW(FleetState::fromJson(Json::parse(R"({"provider": 3})")), JsonReadError);
    EXPECT_EQ(
        ThumbtackAccount::fromJson(Json::parse(R"({"businesses": [{"name": "Roofs"}, {"name": ""}, {}]})"))
            .businesses,
        QStringList{"Roofs"});
    const RoofMeasurement roof{JsonValue(Json::parse(R"({"read_by": "ai"})"))};
    EXPECT_TRUE(roof.readByAi());
    EXPECT_EQ(roof.source(), "other");
    EXPECT_FALSE(roof.pitch());

    f.backend.on("POST", "/api/v1/projects/p1/measurement-reports", Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(repo->importMeasurementReport("p1", "%PDF", "roof.pdf")).failedWith<JsonReadError>());
}

TEST(IntegrationFilesRepositoryTest, Requests) {
    ClientFixture f;
    const auto repo = std::make_shared<IntegrationFilesRepository>(f.http);
    const QueryParameters exportQuery{{"system", "sage100"}, {"record", "invoices"}};
    const std::vector<CallCase> rows = {
        {"feed", ignoring<CalendarFeed>([=] { return repo->getCalendarFeed(); }), "GET",
         "/api/v1/calendar-feed", "", ""},
        {"new feed", ignoring<CalendarFeed>([=] { return repo->regenerateCalendarFeed(); }), "POST",
         "/api/v1/calendar-feed/regenerate", "", ""},
        {"accounting", ignoring<QByteArray>([=] { return repo->accountingExport(exportQuery); }), "GET",
         "/api/v1/integrations/accounting/export", "system=sage100&record=invoices", ""},
        {"payroll", ignoring<QByteArray>([=] { return repo->payrollTimesheets(exportQuery); }), "GET",
         "/api/v1/integrations/payroll/timesheets", "system=sage100&record=invoices", ""},
        {"cloud drive", ignoring<QString>([=] { return repo->cloudFilesSession("p1", "dropbox"); }), "POST",
         "/api/v1/projects/p1/cloud-files/session", "",
         R"({"provider": "dropbox", "return_to": "hollowmere://cloud-files"})"},
        {"plan export", ignoring<QByteArray>([=] { return repo->msProjectExport("p1"); }), "GET",
         "/api/v1/projects/p1/schedule/ms-project", "", ""},
        {"plan import",
         ignoring<ProjectPlanImport>([=] { return repo->msProjectImport("p1", "<xml/>", "plan.xml"); }),
         "POST", "/api/v1/projects/p1/schedule/ms-project", "", std::nullopt},
    };
    expectRequests(f, rows, R"({"data": {"created": 4, "url": "https://x"}})");

    f.backend.on("POST", "/api/v1/projects/p1/schedule/ms-project",
                 Answer::rawJson(R"({"data": {"created": 4}})"));
    EXPECT_EQ(runTask(repo->msProjectImport("p1", "<xml/>", "plan.xml")).value, (ProjectPlanImport{4, 0}));
    f.backend.on("GET", "/api/v1/projects/p1/schedule/ms-project", Answer::empty(200));
    EXPECT_EQ(runTask(repo->msProjectExport("p1")).value, QByteArray());
    f.backend.on("GET", "/api/v1/calendar-feed", Answer::rawJson(R"({"data": {"url": null}})"));
    EXPECT_EQ(runTask(repo->getCalendarFeed()).value, CalendarFeed{});
    f.backend.on("POST", "/api/v1/projects/p1/cloud-files/session",
                 Answer::rawJson(R"({"error_code": "integration_not_configured"})", 422));
    EXPECT_TRUE(runTask(repo->cloudFilesSession("p1", "box")).failedWith<TransportError>());
}

TEST(IntegrationFilesRepositoryTest, ExportQueriesAndRanges) {
    using Repo = IntegrationFilesRepository;
    EXPECT_EQ(Repo::accountingExtension("computerease", "journal"), "csv");
    EXPECT_EQ(Repo::accountingExtension("computerease", "bills"), "xml");
    EXPECT_EQ(Repo::accountingExtension("sage100", "invoices"), "csv");

    EXPECT_EQ(Repo::parseAccountMap("ar=1200\nap = 2000; bad, x=1=2;=5,cash="),
              (AccountMap{{"ar", "1200"}, {"ap", "2000"}}));
    EXPECT_EQ(Repo::parseAccountMap("a=1,b=2,a=3"), (AccountMap{{"a", "3"}, {"b", "2"}}));

    const QDate from(2024, 3, 1);
    const QDate to(2024, 3, 31);
    const AccountMap accounts{{"ar", "1200"}};
    const auto text = [](const QueryParameters& query) {
        QStringList pairs;
        for (const auto& [key, value] : query) pairs << key + '=' + value;
        return pairs.join(u'&');
    };
    EXPECT_EQ(text(Repo::accountingExportQuery(accounts, "  ", from, "invoices", "vista", to)),
              "system=vista&record=invoices&from=2024-03-01&to=2024-03-31&accounts[ar]=1200");
    EXPECT_EQ(text(Repo::accountingExportQuery({}, " 01 ", from, "bills", "spectrum", to)),
              "system=spectrum&record=bills&from=2024-03-01&to=2024-03-31&company_code=01");
    EXPECT_EQ(text(Repo::accountingExportQuery({}, "01", from, "bills", "sage300", to)),
              "system=sage300&record=bills&from=2024-03-01&to=2024-03-31");
    EXPECT_EQ(text(Repo::payrollExportQuery("C1", "paylocity", from, "OT", "REG", to)),
              "format=paylocity&from=2024-03-01&to=2024-03-31&regular_code=REG&overtime_code=OT");
    EXPECT_EQ(text(Repo::payrollExportQuery(" C1 ", "paychex", from, "OT", " ", to)),
              "format=paychex&from=2024-03-01&to=2024-03-31&client_code=C1&overtime_code=OT");

    EXPECT_EQ(Repo::lastFullMonth(QDate(2025, 1, 15)), (DateRange{QDate(2024, 12, 1), QDate(2024, 12, 31)}));
    EXPECT_EQ(Repo::lastFullMonth(QDate(2024, 3, 1)), (DateRange{QDate(2024, 2, 1), QDate(2024, 2, 29)}));
    EXPECT_EQ(Repo::lastFullWeek(QDate(2024, 6, 9)), (DateRange{QDate(2024, 5, 27), QDate(2024, 6, 2)}));
    EXPECT_EQ(Repo::lastFullWeek(QDate(2024, 6, 10)), (DateRange{QDate(2024, 6, 3), QDate(2024, 6, 9)}));
    // A week that crosses a daylight-saving change keeps whole calendar days.
    EXPECT_EQ(Repo::lastFullWeek(QDate(2024, 11, 4)), (DateRange{QDate(2024, 10, 28), QDate(2024, 11, 3)}));
}

TEST(CompanyCamDatasourceTest, RequestsAndAnswers) {
    ClientFixture f;
    const auto source = std::make_shared<CompanyCamDatasource>(f.http);
    const std::vector<CallCase> rows = {
        {"status", ignoring<CompanyCamConnection>([=] { return source->getStatus(); }), "GET",
         "/api/v1/companycam/status", "", ""},
        {"connect", ignoring<CompanyCamConnection>([=] { return source->connectWithToken("tok"); }), "POST",
         "/api/v1/companycam/connect-token", "", R"({"access_token": "tok"})"},
        {"disconnect", ignoring<void>([=] { return source->disconnect(); }), "POST",
         "/api/v1/companycam/disconnect", "", ""},
        {"photo flag only",
         ignoring<CompanyCamConnection>([=] { return source->updateSettings(std::nullopt, false); }), "PATCH",
         "/api/v1/companycam/settings", "", R"({"auto_import_photos": false})"},
        {"no flags",
         ignoring<CompanyCamConnection>([=] { return source->updateSettings(std::nullopt, std::nullopt); }),
         "PATCH", "/api/v1/companycam/settings", "", "{}"},
        {"archive", ignoring<void>([=] { return source->startArchiveImport(); }), "POST",
         "/api/v1/companycam/import-archive", "", ""},
        {"archive status", ignoring<std::optional<Json>>([=] { return source->getArchiveImport(); }), "GET",
         "/api/v1/companycam/import-archive/status", "", ""},
    };
    expectRequests(f, rows, "{}");

    for (const char* body : {R"({"data": null})", R"({"data": []})"}) {
        const CompanyCamConnection connection = CompanyCamDatasource::connectionOf(Json::parse(body));
        EXPECT_FALSE(connection.connected);
        EXPECT_TRUE(connection.autoCreateProjects && connection.autoImportPhotos);
    }
    // The connect call reports what the backend says, not a made-up success.
    f.backend.on("POST", "/api/v1/companycam/connect-token",
                 Answer::rawJson(R"({"data": {"connected": false}})"));
    EXPECT_FALSE(runTask(source->connectWithToken("tok")).value->connected);
    f.backend.on("POST", "/api/v1/companycam/connect-token",
                 Answer::rawJson(R"({"data": {"connected": true}})"));
    EXPECT_TRUE(runTask(source->connectWithToken("tok")).value->connected);
    f.backend.on("PATCH", "/api/v1/companycam/settings",
                 Answer::rawJson(R"({"data": {"connected": true, "auto_import_photos": false}})"));
    EXPECT_FALSE(runTask(source->updateSettings(std::nullopt, false)).value->autoImportPhotos);

    f.backend.on("GET", "/api/v1/companycam/import-archive/status",
                 Answer::rawJson(R"({"data": {"import": null}})"));
    EXPECT_EQ(*runTask(source->getArchiveImport()).value, std::optional<Json>());
    f.backend.on("GET", "/api/v1/companycam/import-archive/status",
                 Answer::rawJson(R"({"data": {"import": {"status": "running"}}})"));
    EXPECT_EQ(runTask(source->getArchiveImport()).value,
              std::optional<Json>(Json::parse(R"({"status": "running"})")));
    f.backend.on("POST", "/api/v1/companycam/connect-token",
                 Answer::rawJson(R"({"message": "bad token"})", 422));
    EXPECT_TRUE(runTask(source->connectWithToken("bad")).failedWith<TransportError>());
}

TEST(AnalyticsRepositoriesTest, PacksRequests) {
    ClientFixture f;
    const auto repo = std::make_shared<packs::AnalyticsRepository>(f.http);
    const Json definition = Json::parse(R"({"source": "jobs"})");
    // clang-format off
    const std::vector<CallCase> rows = {
        {"catalog", ignoring<Json>([=] { return repo->catalog(); }), "GET", "/api/v1/analytics/packs", "", ""},
        {"pack", ignoring<Json>([=] { return repo->pack("sales", "30d", QStringLiteral("p1")); }), "GET", "/api/v1/analytics/packs/sales", "period=30d&project_id=p1", ""},
        {"csv", ignoring<QByteArray>([=] { return repo->csv("sales", "30d"); }), "GET", "/api/v1/analytics/packs/sales", "period=30d&format=csv", ""},
        {"schedule", ignoring<Json>([=] { return repo->saveSchedule(definition); }), "POST", "/api/v1/analytics/schedules", "", R"({"source": "jobs"})"},
        {"custom catalog", ignoring<Json>([=] { return repo->customCatalog(); }), "GET", "/api/v1/analytics/custom", "", ""},
        {"run", ignoring<Json>([=] { return repo->customRun(definition); }), "POST", "/api/v1/analytics/custom/run", "", R"({"source": "jobs"})"},
        {"run as csv", ignoring<QByteArray>([=] { return repo->customCsv(definition); }), "POST", "/api/v1/analytics/custom/run", "format=csv", R"({"source": "jobs"})"},
        {"save", ignoring<Json>([=] { return repo->customSave(definition); }), "POST", "/api/v1/analytics/custom/saved", "", R"({"source": "jobs"})"},
        {"delete", ignoring<void>([=] { return repo->customDelete("r1"); }), "DELETE", "/api/v1/analytics/custom/saved/r1", "", ""},
    };
    // clang-format on
    expectRequests(f, rows, R"({"data": {}})");

    f.backend.on("GET", "/api/v1/analytics/packs/sales", Answer::text("a,b\n1,2\n", "text/csv"));
    EXPECT_EQ(runTask(repo->csv("sales", "30d")).value, QByteArray("a,b\n1,2\n"));
    EXPECT_EQ(f.backend.lastRequest().header("Accept"), "text/csv");
    f.backend.on("GET", "/api/v1/analytics/packs/sales", Answer::empty(200));
    EXPECT_EQ(runTask(repo->csv("sales", "30d")).value, QByteArray());
    f.backend.on("GET", "/api/v1/analytics/packs", Answer::rawJson("{}"));
    EXPECT_TRUE(runTask(repo->catalog()).failedWith<JsonReadError>());

    f.backend.on("POST", "/api/v1/analytics/custom/run",
                 Answer::rawJson(R"({"errors": {"source": ["Unknown source"]}})", 422));
    const auto failed = runTask(repo->customRun(definition));
    EXPECT_EQ(analyticsError(failed.failure, "Could not run"), "Unknown source");
    f.backend.on("POST", "/api/v1/analytics/custom/run", Answer::rawJson(R"({"message": ""})", 500));
    EXPECT_EQ(analyticsError(runTask(repo->customRun(definition)).failure, "Could not run"), "Could not run");
}

TEST(AnalyticsRepositoriesTest, ReportsRequests) {
    ClientFixture f;
    const auto repo = std::make_shared<AnalyticsRepository>(f.api);
    const std::optional<DateTime> start = DateTime::local(2024, 3, 1);
    const std::optional<DateTime> end = DateTime::utc(2024, 3, 31, 23, 59, 59);
    const std::vector<CallCase> rows = {
        {"period only",
         ignoring<AnalyticsReports>([=] { return repo->getReports(std::nullopt, "month", std::nullopt); }),
         "GET", "/api/v1/analytics/reports", "period=month", ""},
        {"range", ignoring<SalesTaxReport>([=] { return repo->getSalesTaxReport(end, "custom", start); }),
         "GET", "/api/v1/analytics/sales-tax",
         "period=custom&start_date=2024-03-01T00:00:00.000&end_date=2024-03-31T23:59:59.000Z", ""},
    };
    expectRequests(f, rows, "{}");
    f.backend.on("GET", "/api/v1/analytics/reports", Answer::rawJson("{}"));
    EXPECT_TRUE(runTask(repo->getReports(std::nullopt, "month", std::nullopt)).value);
}

}  // namespace
}  // namespace hm::test
