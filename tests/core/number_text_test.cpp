#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/utils/decimal_rounding.h"
#include "core/utils/number_text.h"

namespace hm {
namespace {

TEST(NumberText, PrintsRealsLikeTheBackendClients) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {12.0, "12.0"},
        {12.5, "12.5"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {0.1, "0.1"},
        {-3.25, "-3.25"},
        {100.0, "100.0"},
        {1e20, "100000000000000000000.0"},
        {1e21, "1e+21"},
        {1.5e22, "1.5e+22"},
        {0.000001, "0.000001"},
        {1e-7, "1e-7"},
        {1.25e-8, "1.25e-8"},
        {0.30000000000000004, "0.30000000000000004"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value).toStdString(), c.text) << c.text;
}

TEST(NumberText, ParsesRealText) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12", 12.0},    {" 12.5 ", 12.5}, {"-23.55", -23.55}, {"+4", 4.0}, {".5", 0.5},      {"5.", 5.0},
        {"1e3", 1000.0}, {"2.5E-1", 0.25}, {"", {}},           {"abc", {}}, {"1,250.00", {}}, {"12abc", {}},
        {"0x10", {}},    {"inf", {}},      {"1e", {}},         {"-", {}},   {".", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseRealText(std::string_view(c.text)), c.value) << c.text;
    EXPECT_TRUE(std::isnan(*parseRealText(std::string_view("NaN"))));
    EXPECT_EQ(*parseRealText(std::string_view("-Infinity")), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(*parseRealText(std::string_view("1e999")), std::numeric_limits<double>::infinity());
}

TEST(NumberText, ParsesIntegerText) {
    struct Case {
        const char* text;
        std::optional<qint64> value;
    };
    const Case cases[] = {
        {"25", 25},
        {" -7 ", -7},
        {"+3", 3},
        {"25.5", {}},
        {"4.0", {}},
        {"", {}},
        {"1e3", {}},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseIntegerText(std::string_view(c.text)), c.value) << c.text;
}

TEST(DecimalRounding, RoundsTheExactValueWithTiesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {2.675, 2, "2.67"},  // stored just below 2.675
        {0.125, 2, "0.13"},  // an exact tie goes away from zero
        {-0.125, 2, "-0.13"}, {1.005, 2, "1.00"},      {1234.5, 2, "1234.50"},
        {-0.001, 2, "-0.00"}, {9.995, 2, "9.99"},      {9.9951, 2, "10.00"},
        {0.5, 0, "1"},        {-2.5, 0, "-3"},         {1e21, 2, "1000000000000000000000.00"},
        {0.0, 3, "0.000"},    {999.999, 2, "1000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixedDecimalText(c.value, c.decimals).toStdString(), c.text) << c.text;
    EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(-1.5, 0), -2.0);
}

}  // namespace
}  // namespace hm
