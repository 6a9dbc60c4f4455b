#include <gtest/gtest.h>

#include "data/models/app_currency.h"
#include "data/models/app_locale.h"
#include "data/models/measurement_unit.h"
#include "data/models/user_settings.h"
#include "record_test_helpers.h"

namespace hm {
namespace {

using test::parse;

TEST(UserSettings, EmptyObjectGivesTheDefaultRecord) {
    const UserSettings s = UserSettings::fromJson(Json::object());
    EXPECT_EQ(s, UserSettings{});
    const Json j = s.toJson();
    EXPECT_EQ(j.size(), 21u);
    EXPECT_TRUE(j["last_seen_changelog_version"].is_null());
    EXPECT_TRUE(j["custom_theme"].is_null());
    EXPECT_EQ(j["default_counter_depth"].dump(), "25.5");
    EXPECT_EQ(j.begin().key(), "locale");
    EXPECT_EQ(test::roundTrip(s), s);
}

TEST(UserSettings, CounterDepthAndFailures) {
    struct Case {
        const char* value;
        double depth;
    };
    for (const Case& c : {Case{"30", 30.0}, Case{R"("30.5")", 30.5}, Case{R"("abc")", 25.5},
                          Case{"true", 25.5}, Case{"null", 25.5}}) {
        Json j = Json::object();
        j["default_counter_depth"] = parse(c.value);
        EXPECT_EQ(UserSettings::fromJson(j).defaultCounterDepth, c.depth) << c.value;
    }
    EXPECT_EQ(test::readError<UserSettings>(R"({"locale": 5})"), "locale: expected text, found an integer");
    EXPECT_EQ(test::readError<UserSettings>(R"({"theme": null, "notification_prefs": []})"),
              "notification_prefs: expected an object, found an array");
}

TEST(UserSettings, NotificationChoices) {
    struct Case {
        const char* prefs;  // nullptr: none
        const char* group;
        const char* channel;
        bool enabled;
    };
    const Case cases[] = {
        {R"({"time_clock": {"push": true}})", "time_clock", "push", true},
        {R"({"time_clock": {"push": true}})", "time_clock", "email", false},
        {R"({"time_clock": {"email": true}})", "time_clock", "email", true},
        {R"({"projects": {"email": "no"}})", "projects", "email", true},
        {R"({"projects": {"email": false}})", "projects", "email", false},
        {nullptr, "marketplace_favorites", "email", false},
        {nullptr, "marketplace_favorites", "push", true},
        {R"({"messages": "off"})", "messages", "push", true},
    };
    for (const auto& c : cases) {
        Json j = Json::object();
        if (c.prefs) j["notification_prefs"] = parse(c.prefs);
        EXPECT_EQ(UserSettings::fromJson(j).notificationGroupEnabled(c.group, c.channel), c.enabled)
            << (c.prefs ? c.prefs : "-") << " " << c.group << " " << c.channel;
    }
    const UserSettings s = UserSettings::fromJson(parse(
        R"({"notification_prefs": {"a": {"push": true}, "b": {"inherited": true}, "c": {"inherited": 1}}})"));
    EXPECT_TRUE(s.notificationGroupInherited("none"));
    EXPECT_FALSE(s.notificationGroupInherited("a"));
    EXPECT_TRUE(s.notificationGroupInherited("b"));
    EXPECT_FALSE(s.notificationGroupInherited("c"));
    EXPECT_TRUE(UserSettings{}.notificationGroupInherited("a"));
    EXPECT_FALSE(s.toJson().contains("notification_prefs"));
}

TEST(AppCurrency, FromCodeAndFormatDecimal) {
    EXPECT_EQ(AppCurrencyInfo::fromCode("BRL"), AppCurrency::brl);
    for (const char* code : {"brl", "JPY", ""})
        EXPECT_EQ(AppCurrencyInfo::fromCode(code), AppCurrency::usd) << code;
    EXPECT_EQ(AppCurrencyInfo::symbol(AppCurrency::gbp), QStringLiteral("£"));
    EXPECT_EQ(enumTextForm(AppCurrency::brl), QStringLiteral("AppCurrency.brl"));

    struct Case {
        AppCurrency currency;
        double amount;
        const char* text;
    };
    const Case cases[] = {
        {AppCurrency::brl, 1234567.891, "1.234.567,89"},
        {AppCurrency::usd, 1234567.891, "1,234,567.89"},
        {AppCurrency::eur, -1234.5, "-1.234,50"},
        {AppCurrency::cop, 999, "999,00"},
        {AppCurrency::gbp, 0, "0.00"},
        {AppCurrency::usd, -0.004, "-0.00"},
        {AppCurrency::usd, 100, "100.00"},
        {AppCurrency::usd, 1000, "1,000.00"},
        {AppCurrency::usd, 2.675, "2.67"},
        {AppCurrency::usd, 0.125, "0.13"},
        {AppCurrency::usd, 999999.996, "1,000,000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppCurrencyInfo::formatDecimal(c.currency, c.amount).toStdString(), c.text) << c.text;
}

TEST(AppLocale, FromCodeAndUnits) {
    struct Case {
        const char* code;
        AppLocale locale;
    };
    for (const Case& c :
         {Case{"pt-BR", AppLocale::ptBR}, Case{"pt_BR", AppLocale::ptBR}, Case{"PT", AppLocale::ptBR},
          Case{"pt", AppLocale::ptBR}, Case{"es-MX", AppLocale::esES}, Case{"it", AppLocale::itIT},
          Case{"fr-FR", AppLocale::enUS}, Case{"", AppLocale::enUS}}) {
        EXPECT_EQ(AppLocaleInfo::fromCode(c.code), c.locale) << c.code;
    }
    EXPECT_EQ(AppLocaleInfo::displayName(AppLocale::ptBR), QStringLiteral("Português (Brasil)"));
    EXPECT_EQ(AppLocaleInfo::flag(AppLocale::ptBR), QStringLiteral("🇧🇷"));
    EXPECT_EQ(enumTextForm(AppLocale::ptBR), QStringLiteral("AppLocale.ptBR"));
    EXPECT_EQ(measurementUnitFromCode("imperial"), MeasurementUnit::imperial);
    EXPECT_EQ(measurementUnitFromCode("Imperial"), MeasurementUnit::metric);
    EXPECT_EQ(enumTextForm(MeasurementUnit::metric), QStringLiteral("MeasurementUnit.metric"));
}

}  // namespace
}  // namespace hm
