#include "presentation/features/calendar/layout/activity_card_lines.h"

#include <gtest/gtest.h>

#include "data/models/scheduling/scheduled_activity.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

TEST(ActivityCardLines, TallerCardsAddTheTypeThenTheAddress) {
    const ActivityCardText text{QStringLiteral("Ana Souza"), QStringLiteral("09:00 - 10:00"),
                                QStringLiteral("Install"), QStringLiteral("12 Main St, Austin")};
    const struct {
        double height;
        QStringList lines;
    } cases[] = {
        {20, {"09:00 - 10:00 Ana Souza"}},
        {40, {"09:00 - 10:00", "Ana Souza"}},
        {70, {"09:00 - 10:00", "Ana Souza", "Install"}},
        {100, {"09:00 - 10:00", "Ana Souza", "Install", "12 Main St, Austin"}},
    };
    for (const auto& c : cases) EXPECT_EQ(activityCardLines(text, c.height), c.lines) << c.height;
    // Without a time the title leads; a title that is the type is not repeated.
    EXPECT_EQ(activityCardLines(ActivityCardText{"Install", {}, "Install", {}}, 100), QStringList{"Install"});
}

TEST(ActivityCardLines, TheTitleIsTheClientThenTheJobThenTheType) {
    ScheduledActivity activity;
    EXPECT_EQ(activityCardText(activity, QStringLiteral("Repair")).title, "Repair");
    Project project;
    project.title = QStringLiteral("Pool tile line");
    activity.project = project;
    EXPECT_EQ(activityCardText(activity, QStringLiteral("Repair")).title, "Pool tile line");
    Client client;
    client.name = QStringLiteral("Ana Souza");
    activity.project->client = client;
    EXPECT_EQ(activityCardText(activity, QStringLiteral("Repair")).title, "Ana Souza");
}

}  // namespace
}  // namespace hm
