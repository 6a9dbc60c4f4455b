#include <gtest/gtest.h>

#include "data/datasources/crm_datasource.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "data/models/crm/deadline_reminder.h"
#include "data/models/project/project_activity.h"
#include "data/models/project/project_details_bundle.h"
#include "data/models/project/project_estimate.h"
#include "data/models/project/project_file.h"
#include "data/models/project/project_pending_warning.h"
#include "data/models/project/project_summary.h"
#include "data/models/project/project_type.h"
#include "data/models/project/stage_update_result.h"
#include "data/models/quotes/quote.h"
#include "support/fake_backend_multipart.h"

namespace hm::test {
namespace {

constexpr const char* kProject = R"({"id": "p1", "company_id": "co"})";

TEST(CrmProjectsTest, JsonRequests) {
    ClientFixture f;
    const auto s = std::make_shared<CrmDataSource>(f.api);
    FileOwner supplierWins;
    supplierWins.clientId = QStringLiteral("c1");
    supplierWins.supplierId = QStringLiteral("s1");
    FileOwner activity;
    activity.activityId = QStringLiteral("a1");
    FileOwner piece;
    piece.pieceId = QStringLiteral("pc");
    FileOwner emptyClient;
    emptyClient.clientId = QString();
    ProjectFileChanges clearNotes;
    clearNotes.setNotes = true;
    ProjectFileChanges expiry;
    expiry.tags = QStringList{};
    expiry.expiresAt = QDate(2025, 3, 5);
    ProjectFolderChanges toRoot;
    toRoot.setParentId = true;
    StageMoveOptions options;
    options.skipNotifyTeam = false;
    options.recipientOverrides = Json{{"notify_team", {{"member_ids", {1}}}}};
    QuoteFields quote;
    quote.status = QStringLiteral("draft");
    quote.currency = QStringLiteral("USD");
    quote.paymentTerms = QStringLiteral("net_30");
    quote.salespersonId = QStringLiteral("42");
    quote.assignedTo = QStringLiteral("u-7");
    quote.validUntil = QDate(2025, 3, 5);
    QuoteChanges clearProject;
    clearProject.clearProject = true;
    QuoteChanges projectWins;
    projectWins.projectId = QStringLiteral("p1");
    projectWins.clearProject = true;
    projectWins.billToType = QStringLiteral("client");
    QuoteChanges clears;
    clears.clearDiscount = true;
    clears.discountValue = 5;
    clears.clearPaymentDueDate = true;
    clears.paymentDueDate = QDate(2025, 1, 1);
    clears.billToType = QStringLiteral("account");

    // clang-format off
    const std::vector<CallCase> rows = {
        {"getProjects", ignoring<FirstPage<Project>>([=] { return s->getProjects(QStringLiteral("a1"), QStringLiteral("c1"), 50); }),
         "GET", "/api/v1/projects", "page=1&per_page=50&client_id=c1&account_id=a1", ""},
        {"getProjectsPaginated", ignoring<PaginatedProjects>([=] { return s->getProjectsPaginated(1, QString()); }),
         "GET", "/api/v1/projects", "page=1", ""},
        {"getProjectsPaginated filters", ignoring<PaginatedProjects>([=] { return s->getProjectsPaginated(2, QStringLiteral("door"), std::nullopt, QStringLiteral("active")); }),
         "GET", "/api/v1/projects", "page=2&search=door&status=active", ""},
        {"patchProjectCode", ignoring<Project>([=] { return s->patchProjectCode(QStringLiteral("J-1"), QStringLiteral("p1")); }),
         "PUT", "/api/v1/projects/p1", "", R"({"code": "J-1"})"},
        {"generateProjectCode", ignoring<Project>([=] { return s->generateProjectCode(QStringLiteral("p1")); }),
         "POST", "/api/v1/projects/p1/generate-code", "", ""},
        {"addProjectNote", ignoring<ProjectActivity>([=] { return s->addProjectNote(QStringLiteral("hi"), QStringLiteral("p1")); }),
         "POST", "/api/v1/projects/p1/notes", "", R"({"note": "hi"})"},
        {"getProjectDetailsBundle", ignoring<ProjectDetailsBundle>([=] { return s->getProjectDetailsBundle(QStringLiteral("p1")); }),
         "GET", "/api/v1/projects/p1/details-bundle", "", ""},
        {"files of supplier over client", ignoring<ProjectFilesResponse>([=] { return s->getProjectFiles(QStringLiteral("p1"), supplierWins); }),
         "GET", "/api/v1/suppliers/s1/files", "", ""},
        {"folders of activity", ignoring<ProjectFolder>([=] { return s->createProjectFolder(QStringLiteral("Docs"), std::nullopt, QStringLiteral("p1"), activity); }),
         "POST", "/api/v1/activities/a1/folders", "", R"({"name": "Docs"})"},
        {"piece has files but no folders", ignoring<void>([=] { return s->deleteProjectFolder(QStringLiteral("f1"), QStringLiteral("p1"), piece); }),
         "DELETE", "/api/v1/projects/p1/folders/f1", "", ""},
        {"client documents", ignoring<void>([=] { return s->deleteProjectFile(QStringLiteral("f1"), QStringLiteral("p1"), supplierWins); }),
         "DELETE", "/api/v1/suppliers/s1/files/f1", "", ""},
        {"empty client id still selects the client", ignoring<ProjectFolder>([=] { return s->updateProjectFolder(QStringLiteral("f1"), QStringLiteral("p1"), emptyClient, toRoot); }),
         "PUT", "/api/v1/clients//document-folders/f1", "", R"({"parent_id": null})"},
        {"updateProjectFile clears notes", ignoring<ProjectFile>([=] { return s->updateProjectFile(QStringLiteral("f1"), QStringLiteral("p1"), {}, clearNotes); }),
         "PUT", "/api/v1/projects/p1/files/f1", "", R"({"notes": null})"},
        {"updateProjectFile date only", ignoring<ProjectFile>([=] { return s->updateProjectFile(QStringLiteral("f1"), QStringLiteral("p1"), piece, expiry); }),
         "PUT", "/api/v1/pieces/pc/files/f1", "", R"({"tags": [], "expires_at": "2025-03-05"})"},
        {"activity folder of a project", ignoring<ProjectFolder>([=] { return s->getOrCreateActivityFolder(QStringLiteral("a1"), QStringLiteral("p1")); }),
         "POST", "/api/v1/projects/p1/activity-folder", "", R"({"activity_id": "a1"})"},
        {"activity root folder", ignoring<ProjectFolder>([=] { return s->getOrCreateActivityFolder(QStringLiteral("a1")); }),
         "POST", "/api/v1/activities/a1/root-folder", "", ""},
        {"recordProjectEstimatePayment", ignoring<void>([=] { return s->recordProjectEstimatePayment(99.5, QStringLiteral("e1"), QDate(2025, 2, 1), QStringLiteral("cash")); }),
         "POST", "/api/v1/project-estimates/e1/payments", "", R"({"amount": 99.5, "payment_method": "cash", "payment_date": "2025-02-01", "export_quickbooks": true})"},
        {"acceptProjectEstimate", ignoring<ProjectEstimate>([=] { return s->acceptProjectEstimate(QStringLiteral("e1")); }),
         "POST", "/api/v1/project-estimates/e1/accept", "", ""},
        {"getReminders", ignoring<FirstPage<DeadlineReminder>>([=] { return s->getReminders(std::nullopt, QStringLiteral("deadline")); }),
         "GET", "/api/v1/reminders", "page=1&type=deadline", ""},
        {"updateReminder", ignoring<DeadlineReminder>([=] { return s->updateReminder({"push", "email", "in_app"}, QStringLiteral("r1"), QStringLiteral("m"), QDate(2025, 1, 2), QStringLiteral("09:05"), QStringLiteral("t")); }),
         "PUT", "/api/v1/reminders/r1", "", R"({"title": "t", "message": "m", "remind_date": "2025-01-02", "remind_time": "09:05", "channels": ["push", "email", "in_app"]})"},
        {"rescheduleReminder", ignoring<DeadlineReminder>([=] { return s->rescheduleReminder(QStringLiteral("r1"), QDate(2025, 1, 3)); }),
         "POST", "/api/v1/reminders/r1/reschedule", "", R"({"remind_date": "2025-01-03"})"},
        {"createProjectType", ignoring<ProjectType>([=] { return s->createProjectType(QStringLiteral("Kitchen")); }),
         "POST", "/api/v1/project-types", "", R"({"name": "Kitchen"})"},
        {"reorderProjectTypes", ignoring<void>([=] { return s->reorderProjectTypes({}); }),
         "POST", "/api/v1/project-types/reorder", "", R"({"ids": []})"},
        {"updateProjectStage", ignoring<StageUpdateResult>([=] { return s->updateProjectStage(QStringLiteral("p1"), QStringLiteral("won"), options); }),
         "PATCH", "/api/v1/projects/p1/stage", "", R"({"stage": "won", "skip_notify_team": false, "recipient_overrides": {"notify_team": {"member_ids": [1]}}})"},
        {"reorderProject", ignoring<StageUpdateResult>([=] { return s->reorderProject(QStringLiteral("p1"), 3); }),
         "PATCH", "/api/v1/projects/p1/reorder", "", R"({"new_order": 3})"},
        {"getPendingWarnings", ignoring<QList<ProjectPendingWarning>>([=] { return s->getPendingWarnings(13); }),
         "GET", "/api/v1/projects/pending-warnings", "limit=13", ""},
        {"skipStageRequirement undo", ignoring<QList<StageWarning>>([=] { return s->skipStageRequirement(std::nullopt, QStringLiteral("p1"), QStringLiteral("has_quote")); }),
         "PUT", "/api/v1/projects/p1/stage-requirements/skip", "", R"({"req_key": "has_quote", "mode": null})"},
        {"createQuote", ignoring<Quote>([=] { return s->createQuote(quote); }),
         "POST", "/api/v1/quotes", "", R"({"salesperson_id": 42, "assigned_to": null, "status": "draft", "currency": "USD", "subtotal": 0.0, "tax": 0.0, "total": 0.0, "valid_until": "2025-03-05", "line_items": [], "discount_value": 0.0, "discount_amount": 0.0, "payment_terms": "net_30", "deposit_required": false})"},
        {"updateQuote clear project", ignoring<Quote>([=] { return s->updateQuote(QStringLiteral("q1"), clearProject); }),
         "PUT", "/api/v1/quotes/q1", "", R"({"project_id": null})"},
        {"updateQuote value wins, client bill-to", ignoring<Quote>([=] { return s->updateQuote(QStringLiteral("q1"), projectWins); }),
         "PUT", "/api/v1/quotes/q1", "", R"({"project_id": "p1", "bill_to_type": "client", "bill_to_account_id": null})"},
        {"updateQuote clears win", ignoring<Quote>([=] { return s->updateQuote(QStringLiteral("q1"), clears); }),
         "PUT", "/api/v1/quotes/q1", "", R"({"bill_to_type": "account", "discount_type": null, "discount_value": null, "discount_amount": null, "discount_preset_id": null, "discount_applies_to_tax": null, "payment_due_date": null})"},
        {"getQuoteAcceptLink", ignoring<QString>([=] { return s->getQuoteAcceptLink(QStringLiteral("q1")); }),
         "POST", "/api/v1/quotes/q1/share-link", "", ""},
        {"setQuoteFollowUpsStopped", ignoring<void>([=] { return s->setQuoteFollowUpsStopped(QStringLiteral("q1"), true); }),
         "PUT", "/api/v1/quotes/q1/follow-ups", "", R"({"stopped": true})"},
    };
    // clang-format on
    expectRequests(f, rows, kProject);
}

QStringList partNames(const QList<MultipartPart>& parts) {
    QStringList names;
    for (const MultipartPart& part : parts) names.append(part.name + u'=' + QString::fromUtf8(part.data));
    return names;
}

TEST(CrmProjectsTest, MultipartForms) {
    ClientFixture f;
    CrmDataSource s(f.api);
    f.backend.setCatchAll([](const RecordedRequest&) { return Answer::rawJson(kProject); });

    ProjectFields edit;
    edit.clientId = QString();
    edit.clearAddressGeo = true;
    edit.latitude = 12.0;
    edit.surchargeOverride = QStringLiteral("inherit");
    edit.projectTypeIds = {"t1", "t2"};
    ASSERT_TRUE(runTask(s.updateProject(QStringLiteral("p1"), edit)).value);
    RecordedRequest request = f.backend.lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(partNames(parseMultipart(request)),
              (QStringList{"deadline=", "latitude=12.0", "longitude=", "place_id=", "formatted_address=",
                           "surcharge_override=", "_method=PUT", "project_type_ids[]=t1",
                           "project_type_ids[]=t2"}));

    ProjectFields create;
    create.priority = QStringLiteral("high");
    create.deadline = QDate(2025, 3, 5);
    create.surchargeOverride = QStringLiteral("off");
    create.siteContacts = Json::parse(R"([{"name": "Al", "show_on_activity": false}])");
    ASSERT_TRUE(runTask(s.createProject(create)).value);
    request = f.backend.lastRequest();
    EXPECT_EQ(
        partNames(parseMultipart(request)),
        (QStringList{"priority=high", "deadline=2025-03-05",
                     R"(site_contacts=[{"name":"Al","show_on_activity":false}])", "surcharge_override=0"}));

    ASSERT_TRUE(runTask(s.updateProjectNotes(QString(), QStringLiteral("p1"), std::nullopt)).value);
    EXPECT_EQ(partNames(parseMultipart(f.backend.lastRequest())),
              (QStringList{"description=", "_method=PUT"}));

    const QList<UploadFile> files = {{"%PDF", "Plan.PDF"}, {"x", "README"}};
    (void)runTask(s.uploadProjectFiles(files, QStringLiteral("p1"), {}, QStringLiteral("f9"),
                                       QStringLiteral("drawing")));
    const QList<MultipartPart> parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(partNames(parts.mid(0, 2)), (QStringList{"folder_id=f9", "category=drawing"}));
    EXPECT_EQ(parts[2].filename, QStringLiteral("Plan.PDF"));
    EXPECT_EQ(parts[2].contentType, "application/pdf");
    EXPECT_EQ(parts[3].contentType, "application/octet-stream");

    (void)runTask(s.shareQuotePdf(QStringLiteral("q1"), QStringLiteral("q.pdf"), true, "%PDF",
                                  QStringLiteral("detailed")));
    const QList<MultipartPart> share = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(share.size(), 3);
    EXPECT_EQ(share[0].contentType, "application/pdf");
    EXPECT_EQ(partNames(share.mid(1)), (QStringList{"include_drawing=1", "pricing_mode=detailed"}));
}

TEST(CrmProjectsTest, MimeTypes) {
    const std::pair<const char*, const char*> rows[] = {
        {"Plan.PDF", "application/pdf"},
        {"photo.jpeg", "image/jpeg"},
        {"photo.JPG", "image/jpeg"},
        {"README", "application/octet-stream"},
        {"archive.7z", "application/octet-stream"},
        {"model.dwg", "application/acad"},
        {"a.b.svg", "image/svg+xml"},
    };
    for (const auto& [name, type] : rows)
        EXPECT_EQ(CrmDataSource::mimeTypeFor(QString::fromUtf8(name)), type) << name;
}

TEST(CrmProjectsTest, Answers) {
    ClientFixture f;
    CrmDataSource s(f.api);
    // A page without "meta": the page asked for, one last page, the count received.
    f.backend.on("GET", "/api/v1/projects", Answer::rawJson(QByteArray("{\"data\": [") + kProject + "]}"));
    auto page = runTask(s.getProjectsPaginated(4));
    ASSERT_TRUE(page.value) << page.failureText();
    EXPECT_EQ(page.value->currentPage, 4);
    EXPECT_EQ(page.value->lastPage, 1);
    EXPECT_EQ(page.value->total, 1);
    // The first page says when there is more.
    f.backend.on("GET", "/api/v1/projects",
                 Answer::rawJson(QByteArray("{\"data\": [") + kProject +
                                 "], \"meta\": {\"current_page\": 1, \"last_page\": 2}}"));
    const auto first = runTask(s.getProjects());
    ASSERT_TRUE(first.value) << first.failureText();
    EXPECT_TRUE(first.value->hasMore);

    // A move reads the same from "data" or the top, and the project may be the data itself.
    for (
        const char* body :
        {R"({"data": {"project": {"id": "p", "company_id": "c"}, "action_results": [{"type": "notify_client"}]}})",
         R"({"project": {"id": "p", "company_id": "c"}, "action_results": [{"type": "notify_client"}]})",
         R"({"data": {"id": "p", "company_id": "c", "action_results": [{"type": "notify_client"}]}})"}) {
        f.backend.on("PATCH", "/api/v1/projects/p/stage", Answer::rawJson(body));
        const auto moved = runTask(s.updateProjectStage(QStringLiteral("p"), QStringLiteral("won")));
        ASSERT_TRUE(moved.value) << body << moved.failureText();
        ASSERT_EQ(moved.value->actionResults.size(), 1u);
        EXPECT_EQ(moved.value->actionResults[0].status, QStringLiteral("unknown"));
    }
    f.backend.on("PATCH", "/api/v1/projects/p/stage", Answer::rawJson(R"({"id": "p", "company_id": "c"})"));
    EXPECT_FALSE(
        runTask(s.updateProjectStage(QStringLiteral("p"), QStringLiteral("won"))).value->hasResults());

    f.backend.on(
        "GET", "/api/v1/projects/pending-warnings",
        Answer::rawJson(
            R"({"data": [{"project_id": "p", "address": "x", "dates": {"stage_changed_at": "soon"}}]})"));
    const auto warnings = runTask(s.getPendingWarnings(13));
    ASSERT_TRUE(warnings.value) << warnings.failureText();
    EXPECT_FALSE(warnings.value->at(0).address);
    EXPECT_FALSE(warnings.value->at(0).dates->stageChangedAt);
    f.backend.on("GET", "/api/v1/projects/pending-warnings",
                 Answer::rawJson(R"({"data": [{"project_id": "p", "dates": {"created_at": 5}}]})"));
    EXPECT_TRUE(runTask(s.getPendingWarnings(13)).failedWith<JsonReadError>());

    // Upload answers of odd shapes give no files rather than a failure.
    for (const char* body : {R"({"data": {"files": null}})", R"({"data": "stored"})"}) {
        f.backend.on("POST", "/api/v1/projects/p/files", Answer::rawJson(body));
        const auto uploaded = runTask(s.uploadProjectFiles({{"x", "a.txt"}}, QStringLiteral("p")));
        ASSERT_TRUE(uploaded.value) << body << uploaded.failureText();
        EXPECT_TRUE(uploaded.value->isEmpty());
    }

    f.backend.on(
        "GET", "/api/v1/projects/p/inventory-files",
        Answer::rawJson(
            R"({"data": {"items": [{"id": 5, "files_count": 3.9}, {"id": "b", "title": "Sink"}]}})"));
    const auto counts = runTask(s.getProjectInventoryFiles(QStringLiteral("p")));
    ASSERT_TRUE(counts.value) << counts.failureText();
    ASSERT_EQ(counts.value->size(), 2);
    EXPECT_EQ(counts.value->at(0).id, QStringLiteral("5"));
    EXPECT_EQ(counts.value->at(0).filesCount, 3);
    EXPECT_TRUE(counts.value->at(0).title.isEmpty());
    EXPECT_EQ(counts.value->at(1).filesCount, 0);

    f.backend.on("GET", "/api/v1/quotes/q",
                 Answer::rawJson(R"({"quote": null, "data": {"line_items": [{"a": 1}, 2, null]}})"));
    const auto items = runTask(s.getQuoteRawLineItems(QStringLiteral("q")));
    ASSERT_TRUE(items.value) << items.failureText();
    EXPECT_EQ(*items.value, QList<Json>{Json::parse(R"({"a": 1})")});

    f.backend.on("GET", "/api/v1/project-estimates/e", Answer::rawJson(R"({"id": "e"})"));
    EXPECT_TRUE(runTask(s.getProjectEstimate(QStringLiteral("e"))).failedWith<JsonReadError>());
}

// Quotes are read page by page up to 50 pages, and the caller learns when the cap cut the list.
TEST(CrmProjectsTest, QuotePages) {
    ClientFixture f;
    CrmDataSource s(f.api);
    QByteArray lastPage = "3";
    f.backend.on("GET", "/api/v1/quotes", [&](const RecordedRequest& request) {
        const QByteArray id = request.queryValue(QStringLiteral("page")).toUtf8();
        return Answer::rawJson("{\"data\": [{\"id\": \"" + id +
                               "\", \"company_id\": \"c\"}], \"meta\": {\"last_page\": " + lastPage + "}}");
    });
    auto quotes = runTask(s.getQuotes(QStringLiteral("p1"), QStringLiteral("sent")));
    ASSERT_TRUE(quotes.value) << quotes.failureText();
    EXPECT_EQ(quotes.value->items.size(), 3);
    EXPECT_FALSE(quotes.value->capped);
    EXPECT_EQ(decodedQuery(f.backend.requests()[0]),
              QStringLiteral("page=1&per_page=100&project_id=p1&status=sent"));

    f.backend.clearRequests();
    lastPage = "2.0";
    quotes = runTask(s.getQuotes());
    EXPECT_EQ(f.backend.requests().size(), 2);

    f.backend.clearRequests();
    lastPage = "80";
    quotes = runTask(s.getQuotes());
    ASSERT_TRUE(quotes.value) << quotes.failureText();
    EXPECT_EQ(f.backend.requests().size(), 50);
    EXPECT_EQ(quotes.value->items.size(), 50);
    EXPECT_TRUE(quotes.value->capped);
}

}  // namespace
}  // namespace hm::test
