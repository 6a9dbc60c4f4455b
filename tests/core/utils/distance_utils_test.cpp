#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "core/utils/distance_utils.h"

namespace hm {
namespace {

TEST(DecodePolyline, ReadsTheStandardExampleAndStopsAtACut) {
    const QString example = QStringLiteral("_p~iF~ps|U_ulLnnqC_mqNvxq`@");
    const QVector<LatLng> expected{{38.5, -120.2}, {40.7, -120.95}, {43.252, -126.453}};
    EXPECT_EQ(decodePolyline(example), expected);
    // Cut in the middle of the second point's longitude.
    EXPECT_EQ(decodePolyline(QStringLiteral("_p~iF~ps|U_ulLnn")), QVector<LatLng>{expected.first()});
    EXPECT_TRUE(decodePolyline(QString()).isEmpty());
    EXPECT_TRUE(decodePolyline(std::nullopt).isEmpty());
    EXPECT_TRUE(decodePolyline(QStringLiteral("_p~iF")).isEmpty());
}

TEST(DistanceUtils, UnitsAndRoundingByRange) {
    const struct {
        bool imperial;
        double km;
        const char* expected;
    } cases[] = {
        {true, 0.1, "328 ft"},    {true, 0.2, "0.1 mi"},     {true, 15.0, "9.3 mi"}, {true, 20.0, "12 mi"},
        {true, 0.0, "0 ft"},      {false, 0.9995, "1000 m"}, {false, 0.0004, "0 m"}, {false, 1.0, "1.0 km"},
        {false, 9.96, "10.0 km"}, {false, 10.0, "10 km"},    {false, 10.5, "11 km"}, {false, 0.0005, "1 m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DistanceUtils::formatDistance(c.imperial, c.km), QString::fromLatin1(c.expected))
            << c.imperial << " " << c.km;
    }
}

}  // namespace
}  // namespace hm
