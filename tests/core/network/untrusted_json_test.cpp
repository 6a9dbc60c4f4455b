#include <gtest/gtest.h>

#include <string>

#include "core/network/json_value.h"
#include "core/network/untrusted_json.h"

namespace hm {
namespace {

std::string nestedLists(int depth) {
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

TEST(UntrustedJsonTest, TheDepthLimitHoldsAtItsEdge) {
    Json value;
    EXPECT_EQ(readUntrustedJson(nestedLists(kMaxJsonDepth), &value), JsonRead::Ok);
    EXPECT_TRUE(value.is_array());

    Json untouched = Json{{"kept", true}};
    EXPECT_EQ(readUntrustedJson(nestedLists(kMaxJsonDepth + 1), &untouched), JsonRead::TooDeep);
    EXPECT_EQ(untouched, (Json{{"kept", true}}));
    // Objects count as levels like lists do.
    std::string objects;
    for (int i = 0; i < kMaxJsonDepth; ++i) objects += R"({"a":)";
    objects += "1" + std::string(size_t(kMaxJsonDepth), '}');
    EXPECT_EQ(readUntrustedJson(objects, &value), JsonRead::Ok);
    EXPECT_EQ(readUntrustedJson("[" + objects + "]", &value), JsonRead::TooDeep);
    EXPECT_EQ(readUntrustedJson("[1,", &value), JsonRead::Invalid);
}

TEST(UntrustedJsonTest, OnlyRealBracketsCount) {
    const struct {
        std::string text;
        bool tooDeep;
    } cases[] = {
        {R"(["[[[[[[", "{{{{{{"])", false},    // brackets inside strings
        {R"(["a\"[[[[[[", 1])", false},        // an escaped quote does not end the string
        {R"(["a\\", [[[[[[[]]]]]]]])", true},  // an escaped backslash does
        {"]]]]]][[[[[[[]]]]]]]", true},        // stray closers buy no depth
        {"[[[[[[]]]]]]", false},
        {"[[[[[[[]]]]]]]", true},
    };
    for (const auto& c : cases) EXPECT_EQ(jsonNestsDeeperThan(c.text, 6), c.tooDeep) << c.text;
}

}  // namespace
}  // namespace hm
