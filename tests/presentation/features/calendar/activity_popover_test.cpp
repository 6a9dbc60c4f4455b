#include "presentation/features/calendar/widgets/activity_hover_popover.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "data/json/json.h"
#include "data/state/crm/crm_state_fixture.h"
#include "presentation/features/calendar/state/activity_holders.h"
#include "presentation/features/calendar/widgets/activity_card.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

ScheduledActivity popoverActivity(const char* extra = "") {
    return ScheduledActivity::fromJson(Json::parse(
        std::string(R"({"id": "a1", "company_id": "co1", "type": "install", "scheduled_time": "09:00",
            "project": {"id": "p1", "company_id": "co1", "title": "Kitchen",
              "job_areas": {"material_name": "Quartz", "areas": [
                {"id": "k", "name": "Kitchen", "total_area_sqft": 40.25},
                {"id": "b", "name": "", "total_area_sqft": 12, "material_name": "Marble"},
                {"id": "l", "name": "Laundry", "total_area_sqft": 8}]}})") +
        extra + "}"));
}

QStringList areaNames(QWidget& popover) {
    QStringList names;
    for (auto* label : popover.findChildren<QLabel*>("activityPopoverArea")) names << label->text();
    return names;
}

class ActivityPopoverTest : public test::CrmStateTest {};

TEST_F(ActivityPopoverTest, TheBreakdownListsTheCoveredAreasOnlyWhenThereAreTwoOrMore) {
    backend->on("GET", "/api/v1/activities/:id/internal-notes",
                Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    const struct {
        const char* areaIds;
        QStringList shown;
    } cases[] = {
        {R"(, "area_ids": [])", {"Kitchen", "\u2014", "Laundry"}},
        {R"(, "area_ids": ["k", "b"])", {"Kitchen", "\u2014"}},
        {R"(, "area_ids": ["l"])", {}},
    };
    for (const auto& c : cases) {
        ActivityHoverPopover popover(*container, popoverActivity(c.areaIds), nullptr);
        EXPECT_EQ(areaNames(popover), c.shown) << c.areaIds;
    }
    // No read is left in flight for the next test's backend.
    settled(activityInternalNotesProvider(QStringLiteral("a1")));
}

TEST_F(ActivityPopoverTest, InternalNotesAreReadWhenShownAndARetryAsksAgain) {
    backend->on(
        "GET", "/api/v1/activities/:id/internal-notes",
        QList<Answer>{
            Answer::json(QJsonObject{{"message", "down"}}, 500),
            Answer::json(QJsonObject{
                {"data", QJsonArray{QJsonObject{
                             {"id", "n1"},
                             {"activity_id", "a1"},
                             {"body", "Gate code 4411"},
                             {"attachments", QJsonArray{QJsonObject{{"id", "f1"},
                                                                    {"original_name", "gate.jpg"},
                                                                    {"mime_type", "image/jpeg"}}}}}}}})});
    // An id of its own: no other test has read this activity's notes.
    ScheduledActivity activity = popoverActivity();
    activity.id = QStringLiteral("a-notes");
    ActivityHoverPopover popover(*container, activity, nullptr);
    popover.show();
    QToolButton* retry = nullptr;
    ASSERT_TRUE(test::waitUntil(
        [&] { return (retry = popover.findChild<QToolButton*>("activityInternalNotesRetry")) != nullptr; },
        15000));
    const int before = requestCount("GET", "/api/v1/activities/a-notes/internal-notes");
    retry->click();
    ASSERT_TRUE(test::waitUntil(
        [&] { return popover.findChild<QLabel*>("activityInternalNoteAuthor") != nullptr; }, 5000));
    EXPECT_EQ(popover.findChild<QLabel*>("activityInternalNoteAuthor")->text(), "Previous note");
    EXPECT_EQ(popover.findChild<QLabel*>("activityInternalNotesCount")->text(), "1");
    EXPECT_TRUE(popover.findChild<QLabel*>("activityInternalNoteAttachment")->text().endsWith("gate.jpg"));
    EXPECT_GT(requestCount("GET", "/api/v1/activities/a-notes/internal-notes"), before);
}

TEST_F(ActivityPopoverTest, TheCardShowsItsSummaryAfterAPauseAndKeepsItWhileThePointerCrossesOver) {
    backend->on("GET", "/api/v1/activities/:id/internal-notes",
                Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    int made = 0;
    ActivityCard card(popoverActivity(), Qt::blue, ActivityCardText{},
                      ActivityCard::Hooks{{}, {}, {}, [&](QWidget* parent) -> QWidget* {
                                              ++made;
                                              return new ActivityHoverPopover(*container, popoverActivity(),
                                                                              parent);
                                          }});
    card.resize(160, 80);
    card.show();
    // Crossing the card quicker than the pause shows nothing.
    card.pointerEntered();
    QTest::qWait(ActivityCard::kPopoverShowDelayMs / 2);
    card.pointerLeft();
    QTest::qWait(ActivityCard::kPopoverShowDelayMs);
    EXPECT_EQ(made, 0);

    card.pointerEntered();
    ASSERT_TRUE(test::waitUntil([&] { return card.popover() != nullptr; }, 2000));
    auto* popover = dynamic_cast<ActivityHoverPopover*>(card.popover());
    ASSERT_NE(popover, nullptr);
    EXPECT_TRUE(popover->testAttribute(Qt::WA_ShowWithoutActivating));
    // Leaving the card for the popover within the hide delay keeps it.
    card.pointerLeft();
    popover->onPointerEntered();
    QTest::qWait(ActivityCard::kPopoverHideDelayMs * 2);
    EXPECT_NE(card.popover(), nullptr);
    popover->onPointerLeft();
    EXPECT_TRUE(test::waitUntil([&] { return card.popover() == nullptr; }, 1000));
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace hm
