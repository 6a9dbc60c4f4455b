#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "core/state/provider_container.h"
#include "presentation/features/projects_board/board_selection.h"
#include "presentation/features/projects_board/kanban_board.h"
#include "presentation/features/projects_board/move_stage_email_section.h"
#include "presentation/features/projects_board/top_scroll_indicator.h"

namespace hm {
namespace {

QList<KanbanStage> piecesStages(int count) {
    QList<KanbanStage> stages;
    for (int i = 0; i < count; ++i) {
        KanbanStage stage;
        stage.id = QString::number(i + 1);
        stage.slug = QStringLiteral("s%1").arg(i + 1);
        stage.name = stage.slug;
        stage.sortOrder = i;
        stages << stage;
    }
    return stages;
}

KanbanBoardData piecesBoard(const QList<KanbanStage>& stages, int jobsPerStage) {
    KanbanBoardData data;
    data.stages = stages;
    for (const KanbanStage& stage : stages) {
        KanbanColumn column{stage.slug, {}};
        for (int i = 0; i < jobsPerStage; ++i) {
            Project job;
            job.id = stage.slug + QStringLiteral("-") + QString::number(i);
            job.title = QStringLiteral("Job ") + job.id;
            job.kanbanStage = stage;
            job.kanbanStageId = stage.id;
            column.cards << job;
        }
        data.jobsByStage << column;
    }
    return data;
}

// A board of thousands of jobs builds only the cards near the window, and more as the user scrolls.
TEST(KanbanBoardLazyTest, OnlyCardsNearTheWindowAreBuiltAndScrollingBuildsMore) {
    const QList<KanbanStage> stages = piecesStages(12);
    KanbanBoard board({});
    board.resize(1200, 800);
    board.setData(piecesBoard(stages, 250));
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    const QList<KanbanColumnView*> columns = board.columns();
    ASSERT_EQ(columns.size(), 12);
    EXPECT_EQ(columns.first()->count(), 250) << "the count covers every job, built or not";
    EXPECT_TRUE(columns.first()->revealed());
    EXPECT_GT(columns.first()->builtCards(), 0);
    EXPECT_LT(columns.first()->builtCards(), 40) << "a window's worth plus a margin";
    EXPECT_FALSE(columns.last()->revealed()) << "columns far to the right wait until they come near";
    EXPECT_EQ(columns.last()->builtCards(), 0);

    auto* list = columns.first()->findChild<QScrollArea*>(QStringLiteral("kanbanColumnList"));
    ASSERT_NE(list, nullptr);
    const int before = columns.first()->builtCards();
    QCoreApplication::processEvents();
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    EXPECT_GT(columns.first()->builtCards(), before) << "reaching the end of what is built builds more";

    board.scrollArea()->horizontalScrollBar()->setValue(board.scrollArea()->horizontalScrollBar()->maximum());
    EXPECT_TRUE(columns.last()->revealed());
    EXPECT_GT(columns.last()->builtCards(), 0);
    EXPECT_EQ(columns.last()->dropIndexAt(1000000), columns.last()->builtCards())
        << "a drop below the built cards lands after the last one the user sees";
}

TEST(TopScrollIndicatorTest, ThumbFollowsTheBoardAndClicksAndDragsScrollIt) {
    QScrollBar bar(Qt::Horizontal);
    TopScrollIndicator indicator(&bar);
    indicator.resize(432, 14);  // a track of 400
    indicator.show();
    bar.setRange(0, 0);
    EXPECT_FALSE(indicator.isVisible()) << "a board that fits takes no space";
    bar.setPageStep(500);
    bar.setRange(0, 500);  // twice as wide as the window
    EXPECT_TRUE(indicator.isVisible());
    EXPECT_EQ(indicator.thumbRect().width(), 200);
    bar.setRange(0, 50000);
    EXPECT_EQ(indicator.thumbRect().width(), TopScrollIndicator::kMinThumb);

    bar.setRange(0, 500);
    bar.setValue(0);
    QTest::mouseClick(&indicator, Qt::LeftButton, {}, QPoint(indicator.width() - 1, 7));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.value() == 500; }, 2000)) << "a click at the right end";
    QTest::mouseClick(&indicator, Qt::LeftButton, {}, QPoint(2, 7));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.value() == 0; }, 2000)) << "a click on the left margin";

    // Dragging the thumb over its free range (400 - 200) moves the board over its whole range.
    QTest::mousePress(&indicator, Qt::LeftButton, {}, QPoint(100, 7));
    QTest::mouseMove(&indicator, QPoint(200, 7));
    EXPECT_EQ(bar.value(), 250);
    QTest::mouseMove(&indicator, QPoint(420, 7));
    EXPECT_EQ(bar.value(), 500) << "held at the end";
    QTest::mouseRelease(&indicator, Qt::LeftButton, {}, QPoint(420, 7));
    bar.setValue(250);
    EXPECT_DOUBLE_EQ(indicator.scrollFraction(), 0.5) << "scrolling the board moves the thumb";
}

TEST(BoardSelectionTest, SelectionModeFollowsTapsLongPressesAndTheBarsButtons) {
    BoardSelection selection;
    selection.longPress("a");
    EXPECT_TRUE(selection.active());
    selection.longPress("b");
    EXPECT_EQ(selection.ids(), QStringList{"a"}) << "a long press in selection mode does nothing";
    selection.toggle("c");
    EXPECT_EQ(selection.ids(), (QStringList{"a", "c"}));
    selection.selectAll({"c", "d", "d"});
    EXPECT_EQ(selection.ids(), (QStringList{"c", "d"})) << "exactly the shown jobs, hidden ones dropped";
    EXPECT_TRUE(selection.allShown({"c", "d"}));
    selection.deselectAll();
    EXPECT_TRUE(selection.active()) << "deselecting all keeps selection mode";
    EXPECT_EQ(selection.count(), 0);
    selection.toggle("a");
    selection.toggle("a");
    EXPECT_FALSE(selection.active()) << "unpicking the last job ends selection mode";

    EXPECT_EQ(
        bulkDeleteQuestion(3, 7),
        "Are you sure you want to delete 3 items?\n\n\u26a0\ufe0f 7 reserved pieces will be released back to "
        "inventory.");
    EXPECT_EQ(bulkDeleteQuestion(3, 0), "Are you sure you want to delete 3 items?");
    const struct {
        int ok;
        int failed;
        BulkDeleteReport::Kind kind;
        QString text;
    } reports[] = {{4, 0, BulkDeleteReport::Kind::success, "Job deleted!"},
                   {3, 1, BulkDeleteReport::Kind::warning, "3 \u2713  \u2022  1 \u2715"},
                   {0, 2, BulkDeleteReport::Kind::error, "Server said no"}};
    for (const auto& c : reports) {
        const BulkDeleteReport report = bulkDeleteReport(c.ok, c.failed, "Server said no");
        EXPECT_EQ(report.kind, c.kind) << c.ok << "/" << c.failed;
        EXPECT_EQ(report.text, c.text);
    }
    EXPECT_EQ(bulkDeleteReport(0, 1, {}).text, "Failed to delete projects");
}

TEST(MoveStageEmailSectionTest, DestinationWarningAndTemplatesFollowThePreview) {
    StageTransitionPreview both;
    both.emailNotification = EmailNotificationInfo{QStringLiteral("ana@client.io"), std::nullopt, {}};
    both.sendEmail = SendEmailInfo{QStringLiteral("t1"),
                                   QStringLiteral("Quote #{{number}} is ready"),
                                   QStringLiteral("other@client.io"),
                                   {}};
    StageTransitionPreview sendOnly;
    sendOnly.sendEmail =
        SendEmailInfo{std::nullopt, QStringLiteral("Hello"), QStringLiteral("send@client.io"), {}};
    const struct {
        const char* name;
        StageTransitionPreview preview;
        std::optional<QString> client;
        QString destination;
    } destinations[] = {
        {"notification first", both, QStringLiteral("dialog@client.io"), "ana@client.io"},
        {"then the send action", sendOnly, QStringLiteral("dialog@client.io"), "send@client.io"},
        {"then the dialog's", StageTransitionPreview{}, QStringLiteral("dialog@client.io"),
         "dialog@client.io"},
        {"none at all", StageTransitionPreview{}, std::nullopt, ""}};
    for (const auto& c : destinations)
        EXPECT_EQ(MoveStageEmailSection::destination(c.preview, c.client), c.destination) << c.name;

    EXPECT_TRUE(MoveStageEmailSection::missingEstimate(both)) << "no quote information counts as no quote";
    StageTransitionPreview quoted = both;
    quoted.quoteInfo = QuoteInfo{true, QStringLiteral("Q-7"), 100.0, std::nullopt};
    EXPECT_FALSE(MoveStageEmailSection::missingEstimate(quoted));
    EXPECT_FALSE(MoveStageEmailSection::missingEstimate(sendOnly));

    const QList<WorkflowEmailTemplateOption> all{{"1", "update", "Update", "stage_changed"},
                                                 {"2", "update", "Update again", "stage_changed"},
                                                 {"3", "note", "Note", "custom"},
                                                 {"4", "contract", "Contract", "contract_sent"}};
    QStringList offered;
    for (const WorkflowEmailTemplateOption& option : MoveStageEmailSection::eligibleTemplates(all))
        offered << option.id;
    EXPECT_EQ(offered, (QStringList{"1", "3"}));
}

}  // namespace
}  // namespace hm
