#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "core/utils/phone_formatter.h"

namespace hm {
namespace {

TEST(PhoneFormatter, NationalFormsByCallingCodeAndDigitCount) {
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        // Brazil
        {"+55 21 98765-4321", "(21) 98765-4321"},
        {"+55 21 3456-7890", "(21) 3456-7890"},
        {"+55 3456 7890", "34567890"},
        {"+55 345 6789", "+553456789"},
        {"+55 21 3456789012", "(21) 3456789012"},
        {"+55 21 3456789", "(21) 3456789"},
        {"21 98765-4321", "(21) 98765-4321"},
        // North America
        {"+1 (555) 123-4567", "(555) 123-4567"},
        {"555.123.4567", "(555) 123-4567"},
        {"1-555-123-4567", "(555) 123-4567"},
        {"1 987 654 3210", "(987) 654-3210"},
        {"+1 555 1234", "555-1234"},
        {"+1 5551 2345", "555 123 45"},
        {"+1", "+1"},
        // Countries with their own grouping
        {"+44 2071 234567", "2071 234 567"},
        {"+39 06 1234 5678", "061 234 5678"},
        {"+39 061234567", "06 1234 567"},
        {"+34 912 345 678", "912 345 678"},
        {"+351 912 345 678", "912 345 678"},
        {"+52 55 1234 5678", "55 1234 5678"},
        {"+61 4 1234 5678", "4 1234 5678"},
        {"+44 20 7123", "207 123"},  // a length the country's rule does not handle
        // Calling codes without a rule, and calling codes alone
        {"+49 30 1234567", "301 234 567"},
        {"+7", "+7"},
        {"+44", "+44"},
        {"+380 44 123 4567", "441 234 567"},
        // Shown as stored
        {"01234567890", "01234567890"},
        {"ext. 12", "ext. 12"},
        {"call me", "call me"},
        {"12345", "12345"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PhoneFormatter::format(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected))
            << c.input;
    }
}

}  // namespace
}  // namespace hm
