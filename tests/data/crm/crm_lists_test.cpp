#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/models/crm/client_review.h"
#include "data/models/crm/client_storage.h"
#include "data/models/crm/deadline_reminder.h"
#include "data/models/crm/global_search_result.h"
#include "data/models/crm/import_batch.h"
#include "data/models/crm/lead_source.h"
#include "data/models/crm/review.h"
#include "data/models/crm/task.h"
#include "data/models/crm/trash_item.h"
#include "support/fake_clock.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(ClientReview, ReadsAndFails) {
    const auto r =
        ClientReview::fromJson(parse(R"({"id": 12, "rating": 4.7, "status": "Pending", "client_id": 3,
        "created_at": "2024-01-01T00:00:00Z", "updated_at": "2024-01-02T00:00:00Z", "approved_at": null})"));
    EXPECT_EQ(r.id, QStringLiteral("12"));
    EXPECT_EQ(r.rating, 4);
    EXPECT_EQ(r.clientId, QStringLiteral("3"));
    EXPECT_FALSE(r.isPending());
    EXPECT_TRUE(r.toJson()["project"].is_null());
    EXPECT_EQ(test::roundTrip(r), r);
    EXPECT_EQ(readError<ClientReview>(R"({"rating": "4", "status": "p", "created_at": "2024-01-01",
        "updated_at": "2024-01-01"})"),
              "rating: expected a number, found text");
    EXPECT_EQ(readError<ClientReview>(R"({"rating": 4, "status": "p", "updated_at": "2024-01-01"})"),
              "created_at: a value is required");
    EXPECT_EQ(
        readError<ClientReview>(R"({"rating": 4, "status": "p", "client": "x", "created_at": "2024-01-01",
        "updated_at": "2024-01-01"})"),
        "client: expected an object, found text");

    const char* stats = R"({"total": 3, "pending": 1, "average": "4.5", "nps": 10, "google": {"invited": 1,
        "clicked": 0}, "invitations": {"total": 1, "pending": 0, "sent": 1, "completed": 0, "expired": 0}, )";
    const auto a = ClientReviewStatistics::fromJson(
        Json::parse(std::string(stats) + R"("distribution": {"5": {"count": 2}, "4": {"count": 1}}})"));
    const auto b = ClientReviewStatistics::fromJson(
        Json::parse(std::string(stats) + R"("distribution": {"4": {"count": 1}, "5": {"count": 2}}})"));
    EXPECT_EQ(a.average, 4.5);
    EXPECT_EQ(a, b);
    EXPECT_EQ(test::roundTrip(a), a);
    EXPECT_EQ(readError<ClientReviewStatistics>(R"({"total": 1, "pending": 0, "nps": 0, "distribution": {},
        "invitations": {}})"),
              "google: a value is required");

    const auto settings = ReviewSettings::fromJson(Json::object());
    EXPECT_TRUE(settings.reviewRequestEnabled);
    EXPECT_EQ(settings.reviewRequestDelayHours, 24);
    EXPECT_EQ(settings.reviewMinimumRating, 4);
    EXPECT_EQ(settings.reviewWidgetTheme, QStringLiteral("light"));
    EXPECT_FALSE(settings.reviewWidgetMaxReviews);
    EXPECT_EQ(test::roundTrip(settings), settings);
}

TEST(Review, CompanyReview) {
    const auto r =
        Review::fromJson(parse(R"({"id": 31, "reviewer_company_id": "a", "reviewed_company_id": "b",
        "rating": 5})"));
    EXPECT_EQ(r.id, QStringLiteral("31"));
    EXPECT_FALSE(r.isApproved);
    EXPECT_TRUE(r.toJson()["reviewer"].is_null());
    EXPECT_EQ(readError<Review>(R"({"reviewer_company_id": "a", "reviewed_company_id": "b", "rating": 5,
        "reviewer": {}})"),
              "reviewer.name: a value is required");
    EXPECT_EQ(readError<Review>(R"({"reviewer_company_id": "a", "reviewed_company_id": "b", "rating": 5,
        "created_at": "today"})"),
              "created_at: invalid date format: today");
}

GlobalSearchItem hit(const char* title, std::optional<QString> subtitle = std::nullopt) {
    GlobalSearchItem item;
    item.id = QStringLiteral("1");
    item.title = QString::fromUtf8(title);
    item.subtitle = std::move(subtitle);
    return item;
}

TEST(GlobalSearch, RelevanceScores) {
    struct Case {
        const char* query;
        const char* title;
        const char* subtitle;
        double score;
    };
    const Case cases[] = {
        {"Smith", "Smith", nullptr, 1000},
        {"Smith", "Smithson Kitchen", nullptr, 850},
        {"Smith", "Kitchen - Smith/Jones", nullptr, 750},
        {"Smith", "Blacksmith Co", nullptr, 650},
        {"Smith", "Jones", "Mrs Smith", 200},
        {"Smith", "Jones", nullptr, 50},
        {"  SMITH ", "Smith", nullptr, 1000},
        {"Smith", " Smith", nullptr, 750},
        {"42", "INV-0042", nullptr, 960},
        {"(555) 010-2000", "555.010.2000", nullptr, 980},
        {"24", "PO-324", nullptr, 700},
        {"1-2", "Bay 123", nullptr, 600},
        {"000", "Order 0", nullptr, 960},
        {"7", "Order 7", nullptr, 980},
        {"kitchen", "Kitchen 12", nullptr, 850},
        {"   ", "Smith", nullptr, 0},
    };
    for (const auto& c : cases) {
        const auto item =
            hit(c.title, c.subtitle ? std::optional(QString::fromUtf8(c.subtitle)) : std::nullopt);
        EXPECT_EQ(GlobalSearchResult::relevanceScore(item, QString::fromUtf8(c.query)), c.score)
            << c.query << " / " << c.title;
    }
}

TEST(GlobalSearch, SectionsOrderByScoreThenRank) {
    GlobalSearchResult r;
    EXPECT_TRUE(r.isEmpty());
    EXPECT_TRUE(r.orderedSections(QStringLiteral("x")).empty());
    r.clients = {hit("Smith")};
    r.projects = {hit("Jones"), hit("Smith"), hit("Smithy"), hit("Smithy 2")};
    r.quotes = {hit("Smithson")};
    r.accounts = {hit("Other")};
    auto sections = r.orderedSections(QStringLiteral("smith"));
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sections[0].type, GlobalSearchResultType::project);  // ties at 1000 go to the higher rank
    EXPECT_EQ(sections[1].type, GlobalSearchResultType::client);
    EXPECT_EQ(sections[2].type, GlobalSearchResultType::quote);
    EXPECT_EQ(sections[3].type, GlobalSearchResultType::account);
    EXPECT_EQ(sections[0].items[1].title, QStringLiteral("Smithy"));  // equal scores keep answer order
    EXPECT_EQ(sections[0].items[2].title, QStringLiteral("Smithy 2"));
    EXPECT_EQ(sections[0].items[3].title, QStringLiteral("Jones"));

    r.clients = {hit("Smithx")};
    r.quotes = {hit("Smithson")};
    r.projects = {hit("Jones")};
    sections = r.orderedSections(QStringLiteral("  "));
    EXPECT_EQ(sections[0].type, GlobalSearchResultType::project);
    EXPECT_EQ(sections[1].type, GlobalSearchResultType::client);
}

TEST(GlobalSearch, Reading) {
    const auto r =
        GlobalSearchResult::fromJson(parse(R"({"pieces": [{"id": "p", "type": "piece", "amount": "n/a"}],
        "meta": {"query": "q", "total": 7.9, "counts": {"clients": 3, "quotes": null}}})"));
    EXPECT_EQ(r.meta->total, 7);
    EXPECT_EQ(r.meta->counts.clients, 3);
    EXPECT_FALSE(r.pieces[0].amount);
    EXPECT_EQ(test::roundTrip(r), r);
    EXPECT_EQ(
        readError<GlobalSearchResult>(R"({"clients": [{"id": "c", "type": "vendor"}]})"),
        "clients[0].type: `vendor` is not one of the supported values: client, project, quote, activity, "
        "order, invoice, piece, supplier, facility, account");
    EXPECT_EQ(readError<GlobalSearchResult>(R"({"clients": [{"id": 1, "type": "client"}]})"),
              "clients[0].id: expected text, found an integer");
    EXPECT_EQ(readError<GlobalSearchResult>(R"({"clients": [3]})"),
              "clients[0]: expected an object, found an integer");
    EXPECT_EQ(readError<GlobalSearchResult>(R"({"meta": {"query": "q", "total": 1}})"),
              "meta.counts: a value is required");
}

TEST(DeadlineReminder, DefaultsLabelsAndFailures) {
    const char* base = R"({"id": "r", "company_id": "c", "remindable_type": "project", "remindable_id": "p",
        "remind_date": "2024-05-01", "title": "t", "message": "m", )";
    auto read = [&](const char* rest) { return Json::parse(std::string(base) + rest + "}"); };
    const auto d = DeadlineReminder::fromJson(read(R"("type": "follow_up")"));
    EXPECT_EQ(d.status, ReminderStatus::pending);
    EXPECT_EQ(d.channels, (QStringList{QStringLiteral("push"), QStringLiteral("in_app")}));
    EXPECT_FALSE(d.remindDate.isUtc());
    EXPECT_EQ(d.toJson().size(), 22u);
    EXPECT_EQ(test::roundTrip(d), d);
    EXPECT_TRUE(DeadlineReminder::fromJson(read(R"("type": "overdue", "channels": [])")).channels.isEmpty());
    EXPECT_EQ(enumLabelKey(ReminderType::quoteExpiring), "reminderTypeQuoteExpiring");
    EXPECT_EQ(enumLabelKey(ReminderStatus::sent), "poSent");
    EXPECT_EQ(DeadlineReminder::fromJson(read(R"("type": "overdue", "user_id": 7.9)")).userId, 7);
    EXPECT_EQ(readError<DeadlineReminder>(read(R"("type": "overdue", "status": "snoozed")")),
              "status: `snoozed` is not one of the supported values: pending, sent, cancelled, failed");
    EXPECT_EQ(
        readError<DeadlineReminder>(read(R"("other": 1)")),
        "type: A value must be provided. Supported values: deadline_approaching, quote_expiring, follow_up, "
        "overdue, production_deadline, design_deadline, installation_reminder, measurement_reminder");
    EXPECT_EQ(readError<DeadlineReminder>(read(R"("type": "overdue", "user_id": "7")")),
              "user_id: expected a number, found text");
    EXPECT_EQ(readError<DeadlineReminder>(read(R"("type": "overdue", "remindable": {"id": "p", "type": "q",
        "total": "12.5"})")),
              "remindable.total: expected a number, found text");
}

TEST(Task, ReadingRules) {
    const auto t = Task::fromJson(parse(R"({"id": "t", "company_id": "c"})"));
    EXPECT_EQ(t.priority, TaskPriority::medium);
    EXPECT_EQ(t.status, TaskStatus::pending);
    EXPECT_TRUE(t.isManual());
    EXPECT_FALSE(t.isOverdue());
    EXPECT_EQ(t.resolvedIcon(), QStringLiteral("task_alt"));
    struct Case {
        const char* status;
        TaskStatus expected;
    };
    for (const auto& c : {Case{"in_progress", TaskStatus::inProgress},
                          Case{"In_Progress", TaskStatus::pending}, Case{"done", TaskStatus::pending}})
        EXPECT_EQ(taskStatusFromString(QString::fromUtf8(c.status)), c.expected) << c.status;
    const auto full = Task::fromJson(parse(R"({"id": "t", "company_id": "c", "priority": "URGENT",
        "assigned_to": 12, "due_date": "someday", "icon": "Email", "source_type": "automation",
        "project_name": "flat", "project": {"name": "Job", "code": "J-1", "client": {"name": "Ann"}},
        "client_name": "flat", "assignee": {"name": "Al", "avatar": "a.png"}, "assigned_user": {"name": "Bo"},
        "photos": [{"id": 1, "url": "u"}, 5, {"id": "2"}]})"));
    EXPECT_EQ(full.priority, TaskPriority::medium);
    EXPECT_EQ(full.assignedTo, QStringLiteral("12"));
    EXPECT_FALSE(full.dueDate);
    EXPECT_EQ(full.resolvedIcon(), QStringLiteral("task_alt"));
    EXPECT_FALSE(full.isManual());
    EXPECT_EQ(full.projectName, QStringLiteral("Job"));
    EXPECT_EQ(full.clientName, QStringLiteral("Ann"));
    EXPECT_EQ(full.assigneeName, QStringLiteral("Al"));
    EXPECT_EQ(full.photos.size(), 2u);
    EXPECT_EQ(readError<Task>(R"({"id": "t", "company_id": "c", "project": "Job"})"),
              "project: expected an object, found text");
    EXPECT_EQ(readError<Task>(R"({"id": "t", "company_id": "c", "due_date": 5})"),
              "due_date: expected text, found an integer");
    EXPECT_EQ(readError<Task>(R"({"id": "t", "company_id": "c", "status": 1})"),
              "status: expected text, found an integer");
}

TEST(Task, OverdueFromStartOfLocalToday) {
    test::FakeClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    struct Case {
        QDateTime due;
        const char* status;
        bool overdue;
    };
    const QDateTime yesterday(QDate(2024, 3, 14), QTime(23, 59));
    const Case cases[] = {
        {yesterday, "pending", true},    {yesterday, "in_progress", true},
        {yesterday, "snoozed", true},    {yesterday, "cancelled", true},
        {yesterday, "completed", false}, {QDateTime(QDate(2024, 3, 15), QTime(0, 0)), "pending", false},
    };
    for (const auto& c : cases) {
        Json j = parse(R"({"id": "t", "company_id": "c"})");
        j["due_date"] = DateTime::fromQDateTime(c.due).toIso8601().toStdString();
        j["status"] = c.status;
        EXPECT_EQ(Task::fromJson(j).isOverdue(), c.overdue) << c.status << " " << j["due_date"];
    }
}

TEST(LeadSource, TolerantReadingAndSecretHasNoTextForm) {
    const auto empty = LeadSource::fromJson(Json::object());
    EXPECT_EQ(empty.id, QStringLiteral("null"));
    EXPECT_TRUE(empty.isActive);
    EXPECT_FALSE(empty.signingSecret.isSet());
    const auto s = LeadSource::fromJson(parse(R"({"id": 12, "kanban_stage_id": 3, "field_map": {"name": "n",
        "phone": 5, "x": null}, "received_count": 3.0, "signing_secret": "s3cr3t"})"));
    EXPECT_EQ(s.id, QStringLiteral("12"));
    EXPECT_EQ(s.kanbanStageId, QStringLiteral("3"));
    EXPECT_EQ(s.fieldMap, (OrderedTextMap<QString>{{"name", "n"}, {"phone", "5"}, {"x", "null"}}));
    EXPECT_EQ(s.receivedCount, 3);
    EXPECT_EQ(s.signingSecret.reveal(), QStringLiteral("s3cr3t"));
    EXPECT_TRUE(LeadSource::fromJson(parse(R"({"field_map": []})")).fieldMap.empty());
    EXPECT_EQ(readError<LeadSource>(R"({"has_sample": "yes"})"),
              "has_sample: expected a boolean, found text");
    const auto sample =
        LeadSourceSample::fromJson(parse(R"({"fields": {}, "mappable_fields": [1, "email"]})"));
    EXPECT_TRUE(sample.isEmpty());
    EXPECT_EQ(sample.mappableFields, (QStringList{QStringLiteral("1"), QStringLiteral("email")}));
    EXPECT_EQ(readError<LeadSourceSample>(R"({"mappable_fields": "x"})"),
              "mappable_fields: expected an array, found text");
}

TEST(ImportAndTrash, Readers) {
    const auto b = ImportBatch::fromJson(
        parse(R"({"id": 981, "type": "clients", "source": "csv", "status": "completed"})"));
    EXPECT_EQ(b.id, QStringLiteral("981"));
    EXPECT_EQ(b.toJson()["summary"], parse(R"({"created": 0, "updated": 0})"));
    EXPECT_EQ(test::roundTrip(b), b);
    EXPECT_EQ(ImportBatchSummary::fromJson(parse(R"({"created": 12.0})")).created, 12);
    EXPECT_EQ(BusinessCandidate({QStringLiteral("p"), QStringLiteral("A"), {}, 4.0, {}}),
              BusinessCandidate({QStringLiteral("p"), QStringLiteral("B"), {}, 3.0, {}}));

    const auto empty = TrashItem::fromJson(Json::object());
    EXPECT_EQ(empty.id, QStringLiteral("null"));
    EXPECT_EQ(empty.title, QString(QChar(0x2014)));
    EXPECT_FALSE(empty.deletedBy);
    const auto t =
        TrashItem::fromJson(parse(R"({"id": 40, "title": " Sink ", "subtitle": "", "deleted_at": "yesterday",
        "deleted_by": {"id": 3}})"));
    EXPECT_EQ(t.title, QStringLiteral(" Sink "));
    EXPECT_FALSE(t.subtitle);
    EXPECT_FALSE(t.deletedAt);
    EXPECT_EQ(t.deletedBy->name, QString());
    EXPECT_EQ(TrashItem::fromJson(parse(R"({"title": "   "})")).title, QString(QChar(0x2014)));
    EXPECT_FALSE(TrashItem::fromJson(parse(R"({"deleted_by": "Al"})")).deletedBy);
    EXPECT_EQ(readError<TrashItem>(R"({"deleted_at": 5})"), "deleted_at: expected text, found an integer");
    EXPECT_EQ(trashSlug(TrashEntityType::purchaseOrders), QStringLiteral("purchase-orders"));
    EXPECT_EQ(enumFromName<TrashEntityType>("vendorBills"), TrashEntityType::vendorBills);
}

TEST(ClientStorage, ReadsAndRoundTrips) {
    const auto empty = ClientStorage::fromJson(Json::object());
    EXPECT_EQ(empty.humanSize, QStringLiteral("0 B"));
    EXPECT_TRUE(ClientStorage::fromJson(parse(R"({"files_by_type": []})")).filesByType.empty());
    const auto s =
        ClientStorage::fromJson(parse(R"({"total_bytes": 2048.7, "files_by_type": {"pdf": {"count": 3}}})"));
    EXPECT_EQ(s.totalBytes, 2048);
    EXPECT_EQ(s.filesByType.at(QStringLiteral("pdf")).bytes, 0);
    EXPECT_EQ(test::roundTrip(s), s);
    EXPECT_EQ(readError<ClientStorage>(R"({"files_by_type": {"pdf": 3}})"),
              "files_by_type.pdf: expected an object, found an integer");
    const auto f = ClientFilesResponse::fromJson(
        parse(R"({"projects": [{"project_id": 15, "files": [{"a": 1}]}, {}]})"));
    EXPECT_EQ(f.projects[0].projectId, QStringLiteral("15"));
    EXPECT_EQ(f.projects[1].projectId, QStringLiteral("null"));
    EXPECT_EQ(test::roundTrip(f), f);
}

}  // namespace
}  // namespace hm
