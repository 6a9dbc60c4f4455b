#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>

#include "core/services/geocoding_service.h"
#include "service_test_helpers.h"
#include "support/fake_backend.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using test::Answer;

TEST(GeocodingQueriesTest, BrazilianAddressGivesThreeVariantsWithCountryHints) {
    const QString address = "Rua das Flores, 123, Centro, Curitiba, 80010-000";
    const QStringList queries = GeocodingService::buildGeocodingQueries(address);
    EXPECT_EQ(queries, (QStringList{address, "Rua das Flores, 123, Centro, Curitiba",
                                    "Rua das Flores, Centro, Curitiba"}));
    for (const QString& q : queries)
        EXPECT_EQ(GeocodingService::detectCountryCode(q), "br") << q.toStdString();
}

TEST(GeocodingQueriesTest, CountryHints) {
    EXPECT_EQ(GeocodingService::detectCountryCode("100 Main Street, Springfield, IL 62701"), "us");
    EXPECT_EQ(GeocodingService::detectCountryCode("Springfield 62701"), "");
    EXPECT_EQ(GeocodingService::detectCountryCode("Avenida Brasil 500"), "br");
    EXPECT_EQ(GeocodingService::buildGeocodingQueries("  10 Downing St  "),
              (QStringList{"  10 Downing St  ", "10 Downing St"}));
}

class GeocodingServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        service.resetForTesting();
        service.settings().baseUrl = backend.baseUrl();
        service.settings().minIntervalMs = 120;
        service.settings().timeoutMs = 300;
    }
    void TearDown() override { service.resetForTesting(); }

    std::optional<GeocodingResult> geocode(const QString& address) {
        return *test::runTask(service.geocode(address)).value;
    }

    GeocodingService& service = GeocodingService::instance();
    test::FakeBackend backend;
};

TEST_F(GeocodingServiceTest, FoundAnswersAreCachedByNormalisedAddress) {
    backend.on("GET", "/search",
               Answer::rawJson(R"([{"lat": "-25.43", "lon": "-49.27", "display_name": "x"}])"));
    EXPECT_EQ(geocode("Praca XV, Curitiba"), (GeocodingResult{-25.43, -49.27}));
    EXPECT_EQ(geocode("  praca xv, CURITIBA "), (GeocodingResult{-25.43, -49.27}));
    EXPECT_EQ(geocode("   "), std::nullopt);
    ASSERT_EQ(backend.requests().size(), 1);
    const auto request = backend.requests().first();
    EXPECT_EQ(request.queryValue("q"), "Praca XV, Curitiba");
    EXPECT_EQ(request.queryValue("countrycodes"), "");
    EXPECT_TRUE(request.hasQuery("countrycodes"));
    EXPECT_EQ(request.queryValue("limit"), "1");
    EXPECT_TRUE(request.header("User-Agent").startsWith("Hollowmere/1.0 ("));
}

TEST_F(GeocodingServiceTest, DefiniteNothingIsCachedButFailuresAreNot) {
    backend.on("GET", "/search", QList<Answer>{Answer::json(QJsonArray{}), Answer::hang()});
    EXPECT_EQ(geocode("Nowhere Lane"), std::nullopt);  // two variants? no: one query only
    EXPECT_EQ(geocode("nowhere lane"), std::nullopt);
    EXPECT_EQ(backend.requests().size(), 1);

    test::ConsoleLines console;
    EXPECT_EQ(geocode("Somewhere Road"), std::nullopt);  // the search hangs: time-out
    EXPECT_TRUE(console.contains("[GeocodingService] Error geocoding \"Somewhere Road\""));
    backend.on("GET", "/search", Answer::rawJson(R"([{"lat": "1.5", "lon": "2.5"}])"));
    EXPECT_EQ(geocode("Somewhere Road"), (GeocodingResult{1.5, 2.5}));  // tried again, not cached as nothing
}

TEST_F(GeocodingServiceTest, RequestsAreSpacedAndBatchesSkipDuplicates) {
    backend.on("GET", "/search", Answer::json(QJsonArray{}));
    QElapsedTimer timer;
    timer.start();
    const auto results = *test::runTask(service.geocodeBatch({"A st", "B st", "A st", "C st"})).value;
    EXPECT_EQ(results.size(), 3u);
    EXPECT_EQ(backend.requests().size(), 3);
    EXPECT_GE(timer.elapsed(), 2 * 120 - 5);
}

}  // namespace
}  // namespace hm
