#include "data/datasources/geocoding_datasource.h"

#include <gtest/gtest.h>

#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"

namespace hm::test {
namespace {

GeocodingDataSource::TokenMaker counter() {
    auto next = std::make_shared<int>(0);
    return [next] { return QStringLiteral("token-%1").arg(++*next); };
}

TEST(GeocodingDataSourceTest, ShortInputsSendNothingAndTokensFollowTheSearch) {
    ClientFixture f;
    GeocodingDataSource geo(f.api, counter());
    f.backend.on(
        "GET", "/api/v1/geocoding/autocomplete",
        Answer::rawJson(R"({"data": {"suggestions": [{"place_id": "pl1", "description": "1 Main St"}]}})"));
    EXPECT_TRUE(runTask(geo.getAutocompleteSuggestions("ab")).value->isEmpty());
    EXPECT_TRUE(runTask(geo.searchBusiness("a")).value->isEmpty());
    EXPECT_TRUE(f.backend.requests().isEmpty());

    const auto first = runTask(geo.getAutocompleteSuggestions(" ab"));
    ASSERT_TRUE(first.value) << first.failureText();
    EXPECT_EQ(first.value->front().placeId, "pl1");
    EXPECT_EQ(f.backend.lastRequest().queryValue("input"), " ab");
    (void)runTask(geo.getAutocompleteSuggestions("abcd"));
    EXPECT_EQ(f.backend.lastRequest().queryValue("session_token"), "token-1");

    f.backend.on("GET", "/api/v1/geocoding/place-details",
                 Answer::rawJson(R"({"success": true, "data": {}})"));
    EXPECT_FALSE(runTask(geo.getPlaceDetails("pl1")).value->has_value());
    EXPECT_EQ(geo.sessionToken(), "token-1");

    f.backend.on(
        "GET", "/api/v1/geocoding/place-details",
        Answer::rawJson(R"({"success": true, "data": {"place": {"formatted_address": "1 Main St"}}})"));
    const auto place = runTask(geo.getPlaceDetails("pl1"));
    ASSERT_TRUE(place.value && *place.value);
    EXPECT_EQ(f.backend.lastRequest().queryValue("session_token"), "token-1");
    (void)runTask(geo.getAutocompleteSuggestions("abcde"));
    EXPECT_EQ(f.backend.lastRequest().queryValue("session_token"), "token-2");
}

TEST(GeocodingDataSourceTest, EnrichingFillsThePostalCodeOnlyWhenMissing) {
    ClientFixture f;
    GeocodingDataSource geo(f.api, counter());
    AddressDetails noCoordinates;
    noCoordinates.formattedAddress = QStringLiteral("Somewhere");
    EXPECT_EQ(*runTask(geo.enrichWithPostalCode(noCoordinates)).value, noCoordinates);
    EXPECT_TRUE(f.backend.requests().isEmpty());

    AddressDetails fromText;
    fromText.formattedAddress = QStringLiteral("Av. Paulista, 1000, São Paulo - SP, 01310-100, Brazil");
    fromText.latitude = 1.0;
    fromText.longitude = 2.0;
    EXPECT_EQ(runTask(geo.enrichWithPostalCode(fromText)).value->postalCode, "01310-100");
    EXPECT_TRUE(f.backend.requests().isEmpty());

    AddressDetails located;
    located.latitude = -23.5;
    located.longitude = -46.6;
    f.backend.on(
        "POST", "/api/v1/geocoding/reverse",
        Answer::rawJson(
            R"({"success": true, "data": {"address": {"address_components": {"postal_code": "04538-133"}}}})"));
    EXPECT_EQ(runTask(geo.enrichWithPostalCode(located)).value->postalCode, "04538-133");
    EXPECT_EQ(Json::parse(f.backend.lastRequest().body.toStdString()),
              Json::parse(R"({"latitude": -23.5, "longitude": -46.6})"));
    f.backend.on("POST", "/api/v1/geocoding/reverse", Answer::error(500, "down"));
    EXPECT_EQ(*runTask(geo.enrichWithPostalCode(located)).value, located);
}

TEST(GeocodingDataSourceTest, AnswersInAndOutOfTheSuccessEnvelope) {
    ClientFixture f;
    GeocodingDataSource geo(f.api, counter());
    f.backend.on("GET", "/api/v1/geocoding/directions",
                 Answer::rawJson(R"({"route": {"distance_meters": 1500, "duration_seconds": 90}})"));
    const auto route = runTask(geo.getDirections(1, 2, 3, 4));
    ASSERT_TRUE(route.value && *route.value) << route.failureText();
    EXPECT_EQ((*route.value)->durationMinutes(), 2);
    EXPECT_EQ(f.backend.lastRequest().rawQuery,
              "origin_latitude=1&origin_longitude=2&destination_latitude=3&destination_longitude=4");
    f.backend.on("POST", "/api/v1/geocoding/geocode", Answer::rawJson(R"({"success": false, "data": null})"));
    EXPECT_FALSE(runTask(geo.geocodeAddress("x")).value->has_value());
    f.backend.on(
        "GET", "/api/v1/geocoding/business-search",
        Answer::rawJson(R"({"candidates": [{"place_id": "b1", "rating": 4.5, "user_ratings_total": 120}]})"));
    const auto found = runTask(geo.searchBusiness("ab"));
    ASSERT_TRUE(found.value) << found.failureText();
    EXPECT_EQ(found.value->front().ratingDisplay(), "4.5 (120)");
}

TEST(AddressDetailsTest, StreetStateAndCountryRules) {
    const auto details = [](const char* components) {
        return AddressDetails::fromJson(
            Json::parse(std::string(R"({"address_components": )") + components + "}"));
    };
    EXPECT_EQ(details(R"({"street": "Main St", "street_number": "123", "country_code": "us"})").street,
              "123 Main St");
    EXPECT_EQ(details(R"({"street": "Main St", "street_number": "123", "country_code": "BR"})").street,
              "Main St, 123");
    EXPECT_EQ(details(R"({"street": "Main St", "street_number": "123"})").street, "Main St, 123");
    EXPECT_EQ(details(R"({"street": "Main St", "street_number": ""})").street, "Main St");
    EXPECT_FALSE(details(R"({"street": "", "street_number": "123"})").street);
    EXPECT_EQ(details(R"({"state": "Texas", "state_code": "TX"})").state, "TX");
    EXPECT_EQ(details(R"({"country": "Brazil", "country_code": "BR"})").country, "Brazil");
    const auto located =
        AddressDetails::fromJson(Json::parse(R"({"coordinates": {"latitude": 5, "longitude": 6}})"));
    EXPECT_EQ(located.latitude, 5.0);
}

TEST(AddressDetailsTest, PostalCodeNearestTheEndWins) {
    struct Row {
        const char* text;
        std::optional<QString> code;
    };
    const Row rows[] = {
        {"Av. Paulista, 1000, São Paulo - SP, 01310-100, Brazil", QStringLiteral("01310-100")},
        {"New York, NY 10001-1234, USA", QStringLiteral("10001")},
        {"Toronto, ON M5V 2T6, Canada", std::nullopt},
        {"12345 Main St, Springfield, IL 62704, USA", QStringLiteral("62704")},
        {"   ", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(AddressDetails::extractPostalCodeFromText(QString::fromUtf8(row.text)), row.code)
            << row.text;
    AddressDetails padded;
    padded.postalCode = QStringLiteral(" 01310-100 ");
    EXPECT_EQ(padded.resolvedPostalCode(), "01310-100");
}

TEST(FleetVehicleTest, NeedsNumericCoordinates) {
    const auto vehicle =
        FleetVehicle::fromJson(Json::parse(R"({"latitude": 1.5, "longitude": 2, "stale": "true",
        "speed_mph": 41.9, "located_at": "garbage"})"));
    EXPECT_FALSE(vehicle.stale);
    EXPECT_EQ(vehicle.speedMph, 41);
    EXPECT_FALSE(vehicle.locatedAt);
    EXPECT_THROW(FleetVehicle::fromJson(Json::parse(R"({"latitude": "1", "longitude": 2})")), JsonReadError);
}

}  // namespace
}  // namespace hm::test
