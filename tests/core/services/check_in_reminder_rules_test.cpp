#include <gtest/gtest.h>

#include "core/services/check_in_reminder_rules.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using Rules = CheckInReminderRules;

TEST(CheckInReminderRulesTest, WorkdayStartAndGreeting) {
    struct Row {
        const char* start;
        int hour, minute;
        bool started;
    };
    const Row rows[] = {
        {"08:00", 7, 59, false}, {"08:00", 8, 0, true},  {"0800", 3, 0, true},  // no colon: never held back
        {"ab:30", 0, 29, false}, {"ab:30", 0, 30, true}, {"8:00:00", 1, 0, true},  // three parts: skipped
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Rules::workdayStarted(QString::fromLatin1(row.start), row.hour, row.minute), row.started)
            << row.start << " at " << row.hour << ":" << row.minute;
    }
    const std::pair<int, Rules::Greeting> greetings[] = {{11, Rules::Greeting::morning},
                                                         {12, Rules::Greeting::afternoon},
                                                         {17, Rules::Greeting::afternoon},
                                                         {18, Rules::Greeting::evening}};
    for (const auto& [hour, greeting] : greetings) EXPECT_EQ(Rules::greetingFor(hour), greeting) << hour;
    EXPECT_EQ(Rules::weekdayName(1), QStringLiteral("monday"));
    EXPECT_EQ(Rules::weekdayName(7), QStringLiteral("sunday"));
    EXPECT_TRUE(Rules::weekdayName(0).isEmpty());
}

}  // namespace
}  // namespace hm
