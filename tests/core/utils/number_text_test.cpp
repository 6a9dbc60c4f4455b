#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <cmath>
#include <limits>

#include "core/utils/number_text.h"

namespace hm {
namespace {

TEST(NumberText, DoubleTextsKeepTheOldForms) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {12.0, "12.0"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {12.5, "12.5"},
        {-3.0, "-3.0"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "100000000000000000000.0"},
        {1e21, "1e+21"},
        {1.5e22, "1.5e+22"},
        {0.000001, "0.000001"},
        {0.0000015, "0.0000015"},
        {1.5e-7, "1.5e-7"},
        {1e-7, "1e-7"},
        {123456.789, "123456.789"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(number_text::fromDouble(c.value), QString::fromLatin1(c.expected)) << c.expected;
}

TEST(NumberText, FixedDecimalsRoundTheBinaryValueAndTiesAwayFromZero) {
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {1.0, 1, "1.0"},      {0.124, 1, "0.1"},
        {9.96, 1, "10.0"},    {0.125, 2, "0.13"},  // exact tie
        {-0.125, 2, "-0.13"}, {2.5, 0, "3"},
        {0.5, 0, "1"},        {1.005, 2, "1.00"},  // 1.005 is stored just below the tie
        {2.675, 2, "2.67"},   {-0.04, 1, "-0.0"},
        {123.456, 0, "123"},  {1e21, 2, "1e+21"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(number_text::fixed(c.value, c.decimals), QString::fromLatin1(c.expected)) << c.value;
    }
}

TEST(NumberText, IsoDatePartPadsYears) {
    EXPECT_EQ(number_text::isoDatePart(QDate(2025, 1, 6)), QStringLiteral("2025-01-06"));
    EXPECT_EQ(number_text::isoDatePart(QDate(987, 12, 31)), QStringLiteral("0987-12-31"));
    EXPECT_EQ(number_text::isoDatePart(QDate(12345, 3, 4)), QStringLiteral("+012345-03-04"));
}

}  // namespace
}  // namespace hm
