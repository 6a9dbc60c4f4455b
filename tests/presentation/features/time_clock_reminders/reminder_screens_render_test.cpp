#include <gtest/gtest.h>
#include <QTimeZone>

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "core/storage/preferences.h"
#include "presentation/features/activity_timer/draggable_activity_bubble.h"
#include "presentation/features/activity_timer/floating_activity_bubble.h"
#include "presentation/features/time_clock_reminders/check_in_reminder_dialog.h"
#include "presentation/features/time_clock_reminders/time_clock_reminder_dialog.h"
#include "support/fake_clock.h"
#include "support/temp_app_support.h"

namespace hm {
namespace {

// Renders the timer overlay and the check-in prompt as a user sees them; with HM_SCREENSHOT_DIR set the
// pictures are written there for review.
void keep(QWidget& widget, const char* name) {
    const QPixmap picture = widget.grab();
    EXPECT_FALSE(picture.isNull());
    const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
    if (!dir.isEmpty()) picture.save(QDir(dir).filePath(QString::fromLatin1(name)));
}

User member(const char* id, const char* name) {
    User u;
    u.id = QString::fromLatin1(id);
    u.name = QString::fromUtf8(name);
    return u;
}

TEST(ReminderScreensRenderTest, TimerBubblesAndCard) {
    test::TempAppSupport support;
    Preferences::resetForTesting();
    test::FakeClock clock(QDateTime(QDate(2026, 3, 9), QTime(10, 0), Qt::UTC));
    auto* content = new QWidget;
    content->setStyleSheet(QStringLiteral("background: #F4F6F9;"));
    auto* column = new QVBoxLayout(content);
    auto* heading = new QLabel(QStringLiteral("Today"), content);
    heading->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 600; color: #1C1B1F;"));
    column->addWidget(heading, 0, Qt::AlignTop);
    FloatingActivityBubble overlay(content);
    overlay.resize(900, 620);

    ScheduledActivity install;
    install.id = QStringLiteral("a1");
    install.type = ScheduledActivityType::install;
    install.checkedInAt = DateTime::fromQDateTime(clock.now().addSecs(-(3600 + 4 * 60 + 7)));
    install.durationMinutes = 120;
    install.assignedUser = member("1", "Ana Lima");
    install.participants = {member("2", "Bo Reyes"), member("3", "Cy Mora"), member("4", "Di Paz"),
                            member("5", "Ed Sol")};
    Project project;
    project.code = QStringLiteral("P-1042");
    project.title = QStringLiteral("Kitchen counters");
    install.project = project;
    ScheduledActivity template_;
    template_.id = QStringLiteral("a2");
    template_.type = ScheduledActivityType::template_;
    template_.checkedInAt = DateTime::fromQDateTime(clock.now().addSecs(-(47 * 60)));
    template_.durationMinutes = 30;
    ScheduledActivity paused;
    paused.id = QStringLiteral("a3");
    paused.type = ScheduledActivityType::fabrication;
    paused.checkedInAt = DateTime::fromQDateTime(clock.now().addSecs(-600));
    paused.pausedAt = DateTime::fromQDateTime(clock.now().addSecs(-60));
    overlay.setActivities({install, template_, paused});
    keep(overlay, "activity_timer_bubbles.png");
    overlay.bubbles().front()->setExpanded(true);
    keep(overlay, "activity_timer_card.png");
    overlay.setCollapsed(true);
    keep(overlay, "activity_timer_folded.png");
    Preferences::resetForTesting();
}

TEST(ReminderScreensRenderTest, CheckInPrompt) {
    QWidget window;
    window.resize(820, 560);
    std::unique_ptr<TimeClockReminderDialog> dialog(createCheckInReminderDialog(8, {}, &window));
    dialog->resize(820, 560);
    keep(*dialog, "check_in_prompt.png");
}

}  // namespace
}  // namespace hm
