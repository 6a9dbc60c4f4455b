#include <gtest/gtest.h>

#include "data/json/json.h"
#include "data/models/company_color.h"

namespace hm {
namespace {

std::optional<JsonValue> portal(const char* text) {
    return JsonValue(Json::parse(text));
}

TEST(CompanyColorTest, ReadsTheSavedListAndWritesOnlyTheListBack) {
    const auto colours = company_colors::fromPortalSettings(
        portal(R"({"brand_colors":[{"hex":"#1976D2","label":"Blue"},{"label":"No hex"},{"hex":"4a7c59"}]})"));
    ASSERT_EQ(colours.size(), 2);
    EXPECT_EQ(colours[1], (CompanyColor{QStringLiteral("4a7c59"), QString()}));
    EXPECT_TRUE(company_colors::fromPortalSettings(std::nullopt).isEmpty());
    EXPECT_EQ(
        company_colors::brandColorsBody(colours)->dump(),
        R"({"portal_settings":{"brand_colors":[{"label":"Blue","hex":"#1976D2"},{"label":"","hex":"4a7c59"}]}})");
}

TEST(CompanyColorTest, PortalColoursCompareWithoutCaseOrHash) {
    const auto settings =
        portal(R"({"primary_color":"1976d2","accent_color":"#FFA000","background_color":null})");
    const struct {
        const char* hex;
        bool used;
    } cases[] = {{"#1976D2", true}, {"#ffa000", true}, {"#FFFFFF", false}, {"", false}};
    for (const auto& row : cases)
        EXPECT_EQ(company_colors::inUse(settings, QString::fromLatin1(row.hex)), row.used) << row.hex;
    EXPECT_FALSE(company_colors::inUse(std::nullopt, QStringLiteral("#1976D2")));  // record still loading
    EXPECT_FALSE(company_colors::hexEquals(std::nullopt, QStringLiteral("#1976D2")));
}

TEST(CompanyColorTest, ReplacementSendsOnlyTheMatchedPortalKeys) {
    const auto settings =
        portal(R"({"primary_color":"#1976D2","accent_color":"1976d2","background_color":"#FFF"})");
    const auto body =
        company_colors::replacementBody(settings, QStringLiteral("#1976D2"), QStringLiteral("#388E3C"));
    ASSERT_TRUE(body);
    EXPECT_EQ((*body)->dump(), R"({"portal_settings":{"primary_color":"#388E3C","accent_color":"#388E3C"}})");
    EXPECT_FALSE(
        company_colors::replacementBody(settings, QStringLiteral("#000000"), QStringLiteral("#388E3C")));
}

}  // namespace
}  // namespace hm
