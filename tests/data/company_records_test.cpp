#include <gtest/gtest.h>

#include "data/models/user.h"
#include "record_test_helpers.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

Company companyWithField(const char* key, const char* value) {
    Json j = parse(R"({"id": 1, "user_id": 2, "name": "Acme"})");
    if (key) j[key] = parse(value);
    return Company::fromJson(j);
}

TEST(Company, CleansNumericTextBeforeReading) {
    EXPECT_EQ(companyWithField("default_markup_percentage", R"(" 12.5 ")").defaultMarkupPercentage, 12.5);
    EXPECT_EQ(companyWithField("default_markup_percentage", R"("lots")").defaultMarkupPercentage, 0.0);
    EXPECT_EQ(companyWithField("default_markup_percentage", "12").defaultMarkupPercentage, 12.0);
    EXPECT_EQ(companyWithField("rating_count", R"("4.0")").ratingCount, 4);
    EXPECT_EQ(companyWithField("rating_count", R"("many")").ratingCount, std::nullopt);
    EXPECT_EQ(companyWithField("review_request_delay_hours", R"("soon")").reviewRequestDelayHours, 24);
    EXPECT_EQ(companyWithField("review_request_delay_hours", R"("48")").reviewRequestDelayHours, 48);
    EXPECT_EQ(companyWithField("seam_cost", R"("1e2")").seamCost, 100.0);
    EXPECT_EQ(companyWithField("hourly_labor_rate", R"("55.5")").hourlyLaborRate,
              55.5);  // lenient on its own
    EXPECT_EQ(companyWithField("hourly_labor_rate", "true").hourlyLaborRate, std::nullopt);
    EXPECT_EQ(companyWithField("quote_number_start", "null").quoteNumberStart, 1);

    Json j = parse(R"({"name": "Acme", "seam_cost": "3.5", "rating_count": "2"})");
    const Json before = j;
    (void)Company::fromJson(j);
    EXPECT_EQ(j, before);
}

TEST(Company, FailuresAfterCleaning) {
    EXPECT_EQ(readError<Company>(R"({"name": "A", "quote_number_start": "5"})"),
              "quote_number_start: expected a number, found text");
    EXPECT_EQ(readError<Company>(R"({"name": "A", "seam_cost": true})"),
              "seam_cost: expected a number, found a boolean");
    EXPECT_EQ(readError<Company>(R"({"name": "A", "is_active": "yes"})"),
              "is_active: expected a boolean, found text");
    EXPECT_EQ(readError<Company>(R"({"name": "A", "portal_settings": [1]})"),
              "portal_settings: expected an object, found an array");
    EXPECT_EQ(readError<Company>(R"({"name": "A", "delivery_options": {"accepts_pickup": 1}})"),
              "delivery_options.accepts_pickup: expected a boolean, found an integer");
    EXPECT_EQ(readError<Company>(R"({"id": 1})"), "name: a value is required");
}

TEST(Company, CoordinatesFallBackToLocation) {
    struct Case {
        const char* fields;
        std::optional<double> latitude;
    };
    const Case cases[] = {
        {R"("location": {"latitude": 40.7})", 40.7},
        {R"("latitude": "nowhere", "location": {"latitude": 40.7})", std::nullopt},
        {R"("latitude": true, "location": {"latitude": 40.7})", 40.7},
        {R"("latitude": "-23.5", "location": {"latitude": 40.7})", -23.5},
        {R"("location": {"latitude": "12"})", 12.0},
        {R"("location": {"latitude": false})", std::nullopt},
        {R"("location": "here")", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string json = std::string(R"({"name": "A", )") + c.fields + "}";
        EXPECT_EQ(Company::fromJson(Json::parse(json)).latitude, c.latitude) << c.fields;
    }
    EXPECT_FALSE(Company::fromJson(parse(R"({"name": "A", "location": {"latitude": 1}})"))
                     .toJson()
                     .contains("location"));
}

TEST(Company, DefaultsAndRoundTrip) {
    const Company c = companyWithField(nullptr, nullptr);
    EXPECT_EQ(c.country, QStringLiteral("US"));
    EXPECT_EQ(c.taxName, QStringLiteral("Sales Tax"));
    EXPECT_TRUE(c.isActive);
    EXPECT_TRUE(c.taxesEnabled);
    EXPECT_TRUE(c.reviewRequestEnabled);
    EXPECT_FALSE(c.portalEnabled);
    EXPECT_FALSE(c.madeWithBadge);
    EXPECT_FALSE(c.disabledModules);  // absent, not an empty list
    EXPECT_EQ(c.toJson().size(), 69u);

    const Company full = Company::fromJson(parse(R"({"id": "c", "user_id": "u", "name": "Acme",
        "latitude": 1.25, "longitude": -2, "made_with_badge": false, "disabled_modules": [],
        "business_hours": {"weekdays": {"start": "08:00"}}, "created_at": "2024-01-02T03:04:05Z",
        "delivery_options": {"delivery_radius_km": 25.9, "delivery_fee": "10"}, "approval_status": "rejected"})"));
    EXPECT_EQ(full.disabledModules, QStringList{});
    EXPECT_EQ(full.madeWithBadge, false);
    EXPECT_EQ(test::roundTrip(full), full);
}

TEST(DeliveryOptions, LenientReaders) {
    auto read = [](const char* fields) {
        return DeliveryOptions::fromJson(Json::parse(std::string("{") + fields + "}"));
    };
    EXPECT_EQ(read("").deliveryDefaultWeightPerSqft, 18.0);
    EXPECT_EQ(read(R"("delivery_default_weight_per_sqft": null)").deliveryDefaultWeightPerSqft, 18.0);
    EXPECT_EQ(read(R"("delivery_default_weight_per_sqft": "20")").deliveryDefaultWeightPerSqft, 20.0);
    EXPECT_EQ(read(R"("delivery_default_weight_per_sqft": "heavy")").deliveryDefaultWeightPerSqft, 0.0);
    EXPECT_EQ(read(R"("delivery_default_weight_per_sqft": [])").deliveryDefaultWeightPerSqft, 0.0);
    EXPECT_EQ(read("").deliveryDistanceUnit, QStringLiteral("mi"));
    EXPECT_TRUE(read("").acceptsPickup);
    EXPECT_EQ(read(R"("delivery_radius_km": 25.9)").deliveryRadiusKm, 25);
    EXPECT_EQ(read(R"("delivery_radius_km": "25")").deliveryRadiusKm, 25);
    EXPECT_EQ(read(R"("delivery_radius_km": "25.5")").deliveryRadiusKm, std::nullopt);
    EXPECT_EQ(read(R"("delivery_fee": "abc")").deliveryFee, std::nullopt);
    EXPECT_EQ(read("").toJson().size(), 14u);
}

TEST(User, ReadsNestedCompanyAndClientType) {
    struct Case {
        const char* userType;
        std::string outcome;
    };
    const Case cases[] = {
        {R"("client")", "homeowner"},  // one client user no longer fails a whole list
        {R"("professional")", "professional"},
        {"null", "fabricator"},
        {R"("Client")",
         "user_type: `Client` is not one of the supported values: fabricator, professional, homeowner"},
        {R"("astronaut")",
         "user_type: `astronaut` is not one of the supported values: fabricator, professional, homeowner"},
    };
    for (const auto& c : cases) {
        const Json j = Json::parse(std::string(R"({"id": 1, "user_type": )") + c.userType + "}");
        const std::string error = readError<User>(j);
        EXPECT_EQ(error == "read" ? std::string(enumName(User::fromJson(j).userType)) : error, c.outcome)
            << c.userType;
    }
    const User u = User::fromJson(parse(R"({"id": 5, "company": {"name": "Acme", "seam_cost": "2.5"}})"));
    EXPECT_EQ(u.name, QString());
    EXPECT_EQ(u.email, QString());
    ASSERT_TRUE(u.company);
    EXPECT_EQ(u.company->seamCost, 2.5);
    EXPECT_EQ(test::roundTrip(u), u);
    EXPECT_EQ(u.toJson().size(), 13u);
}

}  // namespace
}  // namespace hm
