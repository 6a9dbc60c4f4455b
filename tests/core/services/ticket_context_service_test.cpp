#include <gtest/gtest.h>

#include "core/services/ticket_context_service.h"
#include "core/utils/app_info.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

TEST(TicketContextTest, ModulesFollowTheFirstMatchingFragment) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"/client-portal/settings", "crm"},
        {"/quotes/detail/4", "invoicing"},
        {"/settings/time-clock", "settings"},
        {"/time-clock", "time_clock"},
        {"/projects/aisle-7", "ai_assistant"},
        {"/dashboard", "other"},
        {"/drawing/client/3", "drawing_tool"},
        {"/portal/x", "client_portal"},
        {"/Calendar", "other"},
        {"/inventory/materials", "inventory"},
    };
    for (const auto& [route, module] : cases)
        EXPECT_EQ(TicketContextService::inferModule(route), module) << route;
}

TEST(TicketContextTest, Breakpoints) {
    EXPECT_EQ(TicketContextService::breakpointFor(899), "tablet");
    EXPECT_EQ(TicketContextService::breakpointFor(900), "desktop");
    EXPECT_EQ(TicketContextService::breakpointFor(599), "mobile");
    EXPECT_EQ(TicketContextService::breakpointFor(600), "tablet");
}

TEST(TicketContextTest, CaptureFillsTheSlotInOrderAndMasksSecrets) {
    TicketContextService::clearForTesting();
    TicketScreenContext screen;
    screen.routerLocation = [] { return QStringLiteral("/clients/7?tab=notes&reset_token=abc"); };
    screen.windowSize = [] { return QSizeF(1280.4, 719.6); };
    screen.localeName = [] { return QStringLiteral("pt_BR"); };
    const TicketContextService::Context user = {{"id", "u1"}, {"name", "Ana"}};

    TicketContextService::capture("support_sidebar", user, TicketContextService::Context::object(), screen);
    const auto context = TicketContextService::pendingContext();
    ASSERT_TRUE(context.has_value());
    std::vector<std::string> keys;
    for (const auto& [key, value] : context->items()) keys.push_back(key);
    std::vector<std::string> expected = {"platform", "captured_at", "capture_source"};
    if (!AppInfo::version().isEmpty()) expected.push_back("app_version");
    if (!AppInfo::device().isEmpty()) expected.push_back("device");
    for (const char* key : {"route", "route_query", "inferred_module", "screen_size", "breakpoint", "locale",
                            "timezone", "tz_offset_minutes", "user"})
        expected.push_back(key);
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(context->at("route"), "/clients/7");
    EXPECT_EQ(context->at("route_query").at("tab"), "notes");
    EXPECT_EQ(context->at("route_query").at("reset_token"), "***");
    EXPECT_EQ(context->at("inferred_module"), "crm");
    EXPECT_EQ(context->at("screen_size"), "1280x720");
    EXPECT_EQ(context->at("breakpoint"), "desktop");
    EXPECT_EQ(context->at("capture_source"), "support_sidebar");
}

TEST(TicketContextTest, AFailingStepIsSkippedAndALaterCaptureReplacesTheFirst) {
    TicketContextService::clearForTesting();
    TicketScreenContext screen;
    screen.routerLocation = []() -> QString { throw std::runtime_error("router gone"); };
    TicketContextService::capture("support_ticket_list", std::nullopt, std::nullopt, screen);
    TicketContextService::capture("ticket_form_fallback", std::nullopt, std::nullopt, {});
    auto taken = TicketContextService::takePendingContext();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->at("capture_source"), "ticket_form_fallback");
    EXPECT_FALSE(taken->contains("route"));
    EXPECT_FALSE(taken->contains("user"));
    EXPECT_FALSE(taken->contains("company"));
    EXPECT_TRUE(taken->contains("timezone"));
    EXPECT_FALSE(TicketContextService::pendingContext().has_value());
}

}  // namespace
}  // namespace hm
