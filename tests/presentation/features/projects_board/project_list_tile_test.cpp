#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "presentation/features/projects_board/project_list_tile.h"

namespace hm {
namespace {

Project listTileJob(ProjectPriority priority) {
    Project job;
    job.id = QStringLiteral("p1");
    job.title = QStringLiteral("Kitchen counter");
    job.priority = priority;
    job.daysInStage = 5;
    return job;
}

TEST(ProjectListTileTest, LeadingMarkFollowsSelectionModeAndPriority) {
    const struct {
        ProjectPriority priority;
        bool selectionMode;
        bool selected;
        bool bar;
        bool mark;
    } cases[] = {
        {ProjectPriority::urgent, false, false, true, false},
        {ProjectPriority::high, false, false, true, false},
        {ProjectPriority::medium, false, false, false, false},
        {ProjectPriority::low, false, false, false, false},
        {ProjectPriority::urgent, true, false, false, true},
        {ProjectPriority::low, true, true, false, true},
    };
    for (const auto& c : cases) {
        ProjectListTileOptions options;
        options.project = listTileJob(c.priority);
        options.selectionMode = c.selectionMode;
        options.selected = c.selected;
        ProjectListTile tile(options);
        const std::string trace = QStringLiteral("priority %1, selecting %2")
                                      .arg(int(c.priority))
                                      .arg(c.selectionMode)
                                      .toStdString();
        EXPECT_EQ(tile.findChild<QWidget*>("listTilePriorityBar") != nullptr, c.bar) << trace;
        EXPECT_EQ(tile.findChild<QLabel*>("listTileMark") != nullptr, c.mark) << trace;
        EXPECT_EQ(tile.property("selected").toBool(), c.selected) << trace;
    }
}

TEST(ProjectListTileTest, TheValueChipNeedsAnAmountTheUsersRightsAndTheCompanysConsent) {
    const struct {
        std::optional<double> estimated;
        bool visible;
        bool hidden;
        bool shown;
    } cases[] = {{1500, true, false, true},   {0, true, false, false},   {std::nullopt, true, false, false},
                 {1500, false, false, false}, {1500, true, true, false}, {-20, true, false, false}};
    for (const auto& c : cases) {
        Project job = listTileJob(ProjectPriority::medium);
        job.estimatedValue = c.estimated;
        job.totalValue = 9999;  // the row shows the estimate, never the total
        ProjectCardMoney money;
        money.visible = c.visible;
        money.hideProjectValues = c.hidden;
        const std::optional<QString> text = ProjectListTile::estimatedValueText(job, money);
        EXPECT_EQ(text.has_value(), c.shown) << c.estimated.value_or(-1) << " " << c.visible << c.hidden;
        if (text) {
            EXPECT_TRUE(text->contains(QStringLiteral("500"))) << text->toStdString();
        }
        ProjectListTile tile({job, money});
        EXPECT_EQ(tile.findChild<QWidget*>("listTileValue") != nullptr, c.shown);
        EXPECT_NE(tile.findChild<QWidget*>("listTileDays"), nullptr) << "days in stage always show";
    }
}

TEST(ProjectListTileTest, BadgesCountsAndTheTwoGestures) {
    Project job = listTileJob(ProjectPriority::medium);
    job.source = QStringLiteral("quote_widget");
    job.drawingsCount = 2;
    {
        ProjectListTile tile({job});
        EXPECT_EQ(tile.findChild<QWidget*>("ProjectCodeBadge"), nullptr);
        EXPECT_NE(tile.findChild<QWidget*>("ProjectSourceBadge"), nullptr)
            << "an online request without a code";
    }
    int taps = 0, presses = 0;
    ProjectListTileOptions options;
    options.project = job;
    options.onTap = [&] { ++taps; };
    options.onLongPress = [&] { ++presses; };
    ProjectListTile tile(options);
    tile.resize(500, 120);
    QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(taps, 1);
    QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::qWait(ProjectCard::kLongPressMs + 150);
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(taps, 1) << "a long press is not also a tap";
}

}  // namespace
}  // namespace hm
