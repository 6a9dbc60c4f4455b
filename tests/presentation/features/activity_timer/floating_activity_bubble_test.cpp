#include "presentation/features/activity_timer/floating_activity_bubble.h"

#include <gtest/gtest.h>
#include <QTimeZone>

#include <QLabel>
#include <QPushButton>

#include "core/storage/preferences.h"
#include "data/state/activity_timer/activity_timer_face.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/features/activity_timer/activity_crew_avatars.h"
#include "presentation/features/activity_timer/collapsed_timers_chip.h"
#include "presentation/features/activity_timer/draggable_activity_bubble.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"
#include "support/temp_app_support.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

ScheduledActivity running(const char* id, int startedSecsAgo, const QDateTime& now) {
    ScheduledActivity activity;
    activity.id = QString::fromLatin1(id);
    activity.type = ScheduledActivityType::install;
    activity.checkedInAt = DateTime::fromQDateTime(now.addSecs(-startedSecsAgo));
    return activity;
}

class FloatingActivityBubbleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::resetForTesting();
        content_ = new QWidget;
        overlay_ = std::make_unique<FloatingActivityBubble>(content_);
        overlay_->resize(900, 700);
    }
    void TearDown() override {
        overlay_.reset();
        Preferences::resetForTesting();
    }
    std::vector<ScheduledActivity> three() const {
        return {running("a", 60, clock_.now()), running("b", 120, clock_.now()),
                running("c", 180, clock_.now())};
    }
    std::vector<double> bottoms() const {
        std::vector<double> out;
        for (auto* bubble : overlay_->bubbles()) out.push_back(bubble->bottomOffset());
        return out;
    }

    test::TempAppSupport support_;
    test::FakeClock clock_{QDateTime(QDate(2026, 3, 9), QTime(10, 0), Qt::UTC)};
    QWidget* content_ = nullptr;
    std::unique_ptr<FloatingActivityBubble> overlay_;
};

TEST_F(FloatingActivityBubbleTest, NoActivitiesShowOnlyTheContent) {
    overlay_->setActivities({});
    EXPECT_TRUE(overlay_->bubbles().empty());
    EXPECT_EQ(overlay_->chip(), nullptr);
}

TEST_F(FloatingActivityBubbleTest, BubblesStackAndCloseUpUnlessDragged) {
    for (const bool dragThird : {false, true}) {
        overlay_->setActivities(three());
        EXPECT_EQ(bottoms(), (std::vector<double>{90, 142, 194}));
        if (dragThird) overlay_->bubbles()[2]->dragBy(QPointF(0, -20));  // 20 up: 214 from the bottom
        auto rest = three();
        rest.erase(rest.begin() + 1);
        overlay_->setActivities(rest);
        EXPECT_EQ(bottoms(), (std::vector<double>{90, dragThird ? 214.0 : 142.0})) << dragThird;
        overlay_->setActivities({});
    }
}

TEST_F(FloatingActivityBubbleTest, FoldingIsRememberedAcrossRestarts) {
    overlay_->setActivities(three());
    overlay_->bubbles().front()->onCollapse();
    EXPECT_TRUE(overlay_->bubbles().empty());
    ASSERT_NE(overlay_->chip(), nullptr);
    EXPECT_EQ(overlay_->chip()->count(), 3);

    overlay_.reset();
    Preferences::resetForTesting();
    FloatingActivityBubble restarted(new QWidget);
    restarted.setActivities(three());
    ASSERT_NE(restarted.chip(), nullptr);
    EXPECT_TRUE(restarted.bubbles().empty());
    restarted.chip()->onExpand();
    EXPECT_EQ(restarted.bubbles().size(), 3u);
    EXPECT_FALSE(Preferences::instance()->value(ActivityTimerFace::kCollapsedPref).toBool());
}

TEST_F(FloatingActivityBubbleTest, TicksTurnsRedAndStopsPulsingWhilePaused) {
    auto activity = running("a", 29 * 60 + 58, clock_.now());
    activity.durationMinutes = 30;
    overlay_->setActivities({activity});
    DraggableActivityBubble* bubble = overlay_->bubbles().front();
    const QColor typeColor = bubble->currentColor();
    clock_.advanceSecs(1);
    bubble->tick();
    EXPECT_EQ(bubble->formattedTime(), "29:59");
    clock_.advanceSecs(61);
    bubble->tick();
    EXPECT_EQ(bubble->formattedTime(), "31:00");
    EXPECT_TRUE(bubble->isOvertime());
    EXPECT_EQ(bubble->currentColor(), QColor::fromRgba(ActivityTimerFace::kOvertimeColor));
    EXPECT_NE(typeColor, bubble->currentColor());
    bubble->setExpanded(true);
    auto* icon = test::findByName<QLabel>(bubble, QStringLiteral("activityBubbleStateIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->property("glyph").toInt(), int(Glyph::warningAmber));
    bubble->setExpanded(false);

    EXPECT_TRUE(bubble->isPulsing());
    activity.pausedAt = DateTime::fromQDateTime(clock_.now());
    overlay_->setActivities({activity});
    const QString still = bubble->formattedTime();
    clock_.advanceSecs(30);
    bubble->tick();
    EXPECT_EQ(bubble->formattedTime(), still);
    EXPECT_FALSE(bubble->isPulsing());
    EXPECT_FALSE(bubble->isOvertime());
}

TEST_F(FloatingActivityBubbleTest, CardSitsAtTheEdgeAndMinimizingRestoresTheDrag) {
    overlay_->setRightInset(40);
    overlay_->setActivities({running("a", 60, clock_.now())});
    DraggableActivityBubble* bubble = overlay_->bubbles().front();
    bubble->dragBy(QPointF(-100, 0));
    EXPECT_EQ(bubble->rightOffset(), 116 + 40);
    bubble->setExpanded(true);
    EXPECT_EQ(bubble->rightOffset(), 16 + 40);
    auto* minimize = test::findByName<QWidget>(bubble, QStringLiteral("activityBubbleMinimize"));
    ASSERT_NE(minimize, nullptr);
    QMetaObject::invokeMethod(minimize, "click");
    EXPECT_FALSE(bubble->isExpanded());
    EXPECT_EQ(bubble->rightOffset(), 116 + 40);
}

TEST_F(FloatingActivityBubbleTest, DetailsAndCompleteReportTheActivity) {
    QString details;
    QString completed;
    overlay_->onDetails = [&](const ScheduledActivity& a) { details = a.id; };
    overlay_->onComplete = [&](const ScheduledActivity& a) { completed = a.id; };
    overlay_->setActivities(three());
    DraggableActivityBubble* bubble = overlay_->bubbles()[1];
    bubble->setExpanded(true);
    test::findByName<QPushButton>(bubble, QStringLiteral("activityBubbleComplete"))->click();
    EXPECT_EQ(completed, "b");
    test::findByName<QPushButton>(bubble, QStringLiteral("activityBubbleDetails"))->click();
    EXPECT_EQ(details, "b");
    EXPECT_FALSE(bubble->isExpanded());
}

TEST(ActivityCrewAvatarsTest, ThreeFitThenAPlusCircle) {
    const struct {
        int crew;
        int width;
        const char* more;
    } rows[] = {{1, 22, ""}, {3, 52, ""}, {4, 67, "+1"}, {5, 67, "+2"}};
    for (const auto& row : rows) {
        EXPECT_EQ(ActivityCrewAvatars::widthFor(row.crew), row.width) << row.crew;
        EXPECT_EQ(ActivityCrewAvatars::overflowText(row.crew), QString::fromLatin1(row.more)) << row.crew;
    }
}

}  // namespace
}  // namespace hm
