#include "data/repositories/settings_repository.h"

#include <gtest/gtest.h>

#include "data/datasources/datasource_test_support.h"

namespace hm::test {
namespace {

struct SettingsRepositoryTest : ::testing::Test {
    ClientFixture f;
    std::shared_ptr<SettingsRepository> repo = std::make_shared<SettingsRepository>(f.http);

    static std::string message(const std::exception_ptr& failure) {
        const std::optional<AppException> error = appFailure(failure);
        return error ? error->message().toStdString() : "not an AppException";
    }
};

TEST_F(SettingsRepositoryTest, Requests) {
    const auto r = repo;
    CalendarSettings calendar;
    Holiday holiday;
    holiday.date = QStringLiteral("2026-12-25");
    holiday.name = QStringLiteral("Xmas");
    const Json calendarJson = calendar.toJson();
    Json calendarWithFacility = calendarJson;
    calendarWithFacility["facility_id"] = "f1";
    Json holidayWithFacility = holiday.toJson();
    holidayWithFacility["facility_id"] = "f1";
    KanbanFieldStyle style;
    const OrderedTextMap<KanbanFieldStyle> styles = {{"client", style}};
    const std::string base = "/api/v1/companies/c1/settings/";
    const auto p = [&](const char* group) { return QString::fromStdString(base + group); };
    // clang-format off
    const std::vector<CallCase> rows = {
        {"getCalendarSettings", ignoring<CalendarSettings>([=] { return r->getCalendarSettings("c1", std::nullopt); }), "GET", p("calendar"), "", ""},
        {"getCalendarSettings facility", ignoring<CalendarSettings>([=] { return r->getCalendarSettings("c1", QStringLiteral("f1")); }), "GET", p("calendar"), "facility_id=f1", ""},
        {"updateCalendarSettings", ignoring<CalendarSettings>([=] { return r->updateCalendarSettings("c1", calendar, std::nullopt); }), "PUT", p("calendar"), "", calendarJson.dump()},
        {"updateCalendarSettings facility", ignoring<CalendarSettings>([=] { return r->updateCalendarSettings("c1", calendar, QStringLiteral("f1")); }), "PUT", p("calendar"), "", calendarWithFacility.dump()},
        {"addHoliday", ignoring<void>([=] { return r->addHoliday("c1", holiday, QStringLiteral("f1")); }), "POST", p("calendar/holidays"), "", holidayWithFacility.dump()},
        {"removeHoliday", ignoring<void>([=] { return r->removeHoliday("c1", "2026-12-25", QStringLiteral("f1")); }), "DELETE", p("calendar/holidays/2026-12-25"), "facility_id=f1", ""},
        {"getInvoiceSettings", ignoring<InvoiceSettings>([=] { return r->getInvoiceSettings("c1"); }), "GET", p("invoice"), "", ""},
        {"updateInvoiceSettings", ignoring<InvoiceSettings>([=] { return r->updateInvoiceSettings("c1", InvoiceSettings::fromJson(Json::object())); }), "PUT", p("invoice"), "", InvoiceSettings::fromJson(Json::object()).toJson().dump()},
        {"getQuotePdfSettings", ignoring<QuotePdfSettings>([=] { return r->getQuotePdfSettings("c1"); }), "GET", p("quote-pdf"), "", ""},
        {"getQuoteWidgetSettings", ignoring<Json>([=] { return r->getQuoteWidgetSettings("c1"); }), "GET", p("quote-widget"), "", ""},
        {"updateQuoteWidgetSettings", ignoring<Json>([=] { return r->updateQuoteWidgetSettings("c1", Json{{"title", "Hi"}}); }), "PUT", p("quote-widget"), "", R"({"title": "Hi"})"},
        {"getNotificationSettings", ignoring<Json>([=] { return r->getNotificationSettings("c1"); }), "GET", p("notifications"), "", ""},
        {"updateCompanyNotificationDefaults", ignoring<void>([=] { return r->updateCompanyNotificationDefaults("c1", Json{{"quotes", true}}); }), "PUT", p("notifications"), "", R"({"quotes": true})"},
        {"updatePaymentReceivedNotification", ignoring<void>([=] { return r->updatePaymentReceivedNotification("c1", true, {"a@b.c"}); }),
         "PUT", p("notifications"), "", R"({"payment_received": {"enabled": true, "recipients": ["a@b.c"]}})"},
        {"saveFeatureInterests", ignoring<void>([=] { return r->saveFeatureInterests("c1", {"crm", "shop"}); }), "PUT", p("onboarding"), "", R"({"feature_interests": ["crm", "shop"]})"},
        {"getJobWorkflowSettings", ignoring<JobWorkflowSettings>([=] { return r->getJobWorkflowSettings("c1"); }), "GET", p("job-workflow"), "", ""},
        {"getQuoteWorkflowSettings", ignoring<QuoteWorkflowSettings>([=] { return r->getQuoteWorkflowSettings("c1"); }), "GET", p("quote-workflow"), "", ""},
        {"updateQuoteWorkflowSettings", ignoring<void>([=] { return r->updateQuoteWorkflowSettings("c1", QuoteWorkflowSettings{}); }), "PUT", p("quote-workflow"), "", QuoteWorkflowSettings{}.toJson().dump()},
        {"getCrmWorkflowSettings", ignoring<CrmWorkflowSettings>([=] { return r->getCrmWorkflowSettings("c1"); }), "GET", p("crm-workflow"), "", ""},
        {"getShopSettings", ignoring<ShopSettings>([=] { return r->getShopSettings("c1"); }), "GET", p("shop"), "", ""},
        {"getActivityColorSettings", ignoring<ActivityColorSettings>([=] { return r->getActivityColorSettings("c1"); }), "GET", p("activity-colors"), "", ""},
        {"updateActivityColorSettings", ignoring<ActivityColorSettings>([=] { return r->updateActivityColorSettings("c1", ActivityColorSettings{{{"call", "#FF0000"}}}); }),
         "PUT", p("activity-colors"), "", ActivityColorSettings{{{"call", "#FF0000"}}}.toJson().dump()},
        {"getKanbanCardStyles", ignoring<OrderedTextMap<KanbanFieldStyle>>([=] { return r->getKanbanCardStyles("c1"); }), "GET", p("kanban-card-styles"), "", ""},
        {"updateKanbanCardStyles", ignoring<OrderedTextMap<KanbanFieldStyle>>([=] { return r->updateKanbanCardStyles("c1", styles); }),
         "PUT", p("kanban-card-styles"), "", Json{{"styles", {{"client", style.toJson()}}}}.dump()},
    };
    // clang-format on
    expectRequests(f, rows, R"({"data": {}})");
}

TEST_F(SettingsRepositoryTest, MissingGroupsGiveTheirDefaults) {
    f.backend.setCatchAll(
        [](const RecordedRequest&) { return Answer::rawJson(R"({"message": "none"})", 404); });
    const auto invoice = runTask(repo->getInvoiceSettings("c1"));
    ASSERT_TRUE(invoice.value) << invoice.failureText();
    EXPECT_EQ(*invoice.value, InvoiceSettings::fromJson(Json::object()));
    EXPECT_EQ(*runTask(repo->getCrmWorkflowSettings("c1")).value, CrmWorkflowSettings::defaults());
    EXPECT_EQ(CrmWorkflowSettings::defaults().automaticTransitions.size(), 28u);
    EXPECT_EQ(*runTask(repo->getQuoteWorkflowSettings("c1")).value, QuoteWorkflowSettings{});
    EXPECT_TRUE(runTask(repo->getActivityColorSettings("c1")).value->colors.empty());
    EXPECT_EQ(*runTask(repo->getQuoteWidgetSettings("c1")).value, Json::object());
    EXPECT_TRUE(runTask(repo->getQuotePdfSettings("c1")).value);
    // Groups without a default fail with their prefix.
    EXPECT_EQ(message(runTask(repo->getNotificationSettings("c1")).failure)
                  .rfind("Failed to load notification settings: ", 0),
              0u);
    EXPECT_EQ(message(runTask(repo->getJobWorkflowSettings("c1")).failure)
                  .rfind("Failed to load job workflow settings: ", 0),
              0u);

    f.backend.setCatchAll([](const RecordedRequest&) { return Answer::rawJson("{}", 500); });
    const std::string failed = message(runTask(repo->getInvoiceSettings("c1")).failure);
    EXPECT_EQ(failed.rfind("Failed to load invoice settings: ", 0), 0u) << failed;
    EXPECT_GT(failed.size(), std::string("Failed to load invoice settings: ").size());
}

TEST_F(SettingsRepositoryTest, DocumentsAreMendedBeforeReading) {
    f.backend.on("GET", "/api/v1/companies/c1/settings/job-workflow",
                 Answer::rawJson(R"({"data": {"checklist_templates": [], "auto_schedule_rules": []}})"));
    const auto job = runTask(repo->getJobWorkflowSettings("c1"));
    ASSERT_TRUE(job.value) << job.failureText();
    EXPECT_EQ(*job.value, JobWorkflowSettings::fromJson(Json::object()));
    f.backend.on("GET", "/api/v1/companies/c1/settings/job-workflow", Answer::rawJson(R"({"data": null})"));
    EXPECT_EQ(*runTask(repo->getJobWorkflowSettings("c1")).value,
              JobWorkflowSettings::fromJson(Json::object()));

    f.backend.on("GET", "/api/v1/companies/c1/settings/activity-colors",
                 Answer::rawJson(R"({"data": {"colors": []}})"));
    EXPECT_TRUE(runTask(repo->getActivityColorSettings("c1")).value->colors.empty());

    // An empty document is no rules at all, unlike a missing group.
    f.backend.on("GET", "/api/v1/companies/c1/settings/crm-workflow", Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(repo->getCrmWorkflowSettings("c1")).value->automaticTransitions.empty());

    f.backend.on("GET", "/api/v1/companies/c1/settings/kanban-card-styles",
                 Answer::rawJson(R"({"data": {"card_field_styles": {"b": {}, "x": 3, "a": {}}}})"));
    const auto styles = runTask(repo->getKanbanCardStyles("c1"));
    ASSERT_TRUE(styles.value) << styles.failureText();
    ASSERT_EQ(styles.value->size(), 2u);
    EXPECT_EQ(styles.value->entryAt(0).first, QStringLiteral("b"));
    EXPECT_EQ(styles.value->entryAt(1).first, QStringLiteral("a"));

    f.backend.on("GET", "/api/v1/companies/c1/settings/quote-widget", Answer::rawJson("{}"));
    EXPECT_EQ(*runTask(repo->getQuoteWidgetSettings("c1")).value, Json::object());
    f.backend.on("GET", "/api/v1/companies/c1/settings/shop", Answer::rawJson(R"({"data": []})"));
    EXPECT_EQ(
        message(runTask(repo->getShopSettings("c1")).failure).rfind("Failed to load shop settings: ", 0), 0u);

    // The writes that hand back what they were given ignore the answer.
    f.backend.on("PUT", "/api/v1/companies/c1/settings/activity-colors",
                 Answer::rawJson(R"({"data": {"colors": {"call": "#000000"}}})"));
    const ActivityColorSettings mine{{{"call", "#FF0000"}}};
    EXPECT_EQ(*runTask(repo->updateActivityColorSettings("c1", mine)).value, mine);
}

TEST_F(SettingsRepositoryTest, RefusedWritesUseTheServersWords) {
    const QString pdf = QStringLiteral("/api/v1/companies/c1/settings/quote-pdf");
    const QString colors = QStringLiteral("/api/v1/companies/c1/settings/activity-colors");
    f.backend.on("PUT", pdf,
                 Answer::rawJson(R"({"errors": {"a": ["one", "two"], "b": "three"}, "message": "x"})", 422));
    EXPECT_EQ(message(runTask(repo->updateQuotePdfSettings("c1", {})).failure), "one\ntwo\nthree");
    f.backend.on("PUT", pdf, Answer::rawJson(R"({"errors": {}, "message": "Check the layout"})", 422));
    EXPECT_EQ(message(runTask(repo->updateQuotePdfSettings("c1", {})).failure), "Check the layout");
    f.backend.on("PUT", colors, Answer::rawJson(R"({"message": "Bad colour"})", 422));
    EXPECT_EQ(message(runTask(repo->updateActivityColorSettings("c1", {})).failure), "Bad colour");
    f.backend.on("PUT", colors, Answer::rawJson("{}", 422));
    const std::string prefixed = message(runTask(repo->updateActivityColorSettings("c1", {})).failure);
    EXPECT_EQ(prefixed.rfind("Failed to update activity color settings: ", 0), 0u) << prefixed;
}

}  // namespace
}  // namespace hm::test
