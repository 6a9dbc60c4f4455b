#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/actions/labeled_icon_action.h"
#include "presentation/common/actions/primary_action_row.h"
#include "presentation/common/actions/save_button_bar.h"
#include "presentation/common/actions/wide_row_end.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/responsive_card_grid.h"
#include "presentation/theme/app_colors.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// A rebuilt page must not keep the widgets of a row nested in the cleared layout on screen.
TEST(ClearLayoutLater, HidesAndDropsWidgetsOfNestedLayoutsToo) {
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    auto* top = new QLabel(QStringLiteral("top"));
    column->addWidget(top);
    auto* row = new QHBoxLayout;
    auto* inRow = new QLabel(QStringLiteral("in a row"));
    row->addWidget(inRow);
    column->addLayout(row);
    page.show();
    QPointer<QLabel> topAlive(top);
    QPointer<QLabel> rowAlive(inRow);

    clearLayoutLater(column);
    EXPECT_EQ(column->count(), 0);
    EXPECT_FALSE(top->isVisible());
    EXPECT_FALSE(inRow->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(topAlive.isNull());
    EXPECT_TRUE(rowAlive.isNull());
}

TEST(ResponsiveCardGrid, ColumnsFollowTheWidthUpToTheMaximum) {
    const std::pair<int, int> widths[] = {{379, 1}, {760, 2}, {1140, 3}, {2500, 5}, {0, 1}};
    for (const auto& [width, columns] : widths)
        EXPECT_EQ(ResponsiveCardGrid::columnsFor(width), columns) << width;
    EXPECT_EQ(ResponsiveCardGrid::columnsFor(2500, 380, 3), 3);
}

TEST(ResponsiveCardGrid, SevenCardsInThreeColumnsAndRoomForTheFloatingButton) {
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    QList<QWidget*> built;
    auto* grid = new ResponsiveCardGrid({.itemCount = 7,
                                         .itemBuilder =
                                             [&](int i) {
                                                 auto* card = new QLabel(QString("Client %1").arg(i));
                                                 built << card;
                                                 return card;
                                             },
                                         .padding = QMargins(16, 16, 16, 16),
                                         .singleColumnPadding = QMargins(8, 8, 8, 8)});
    layout->addWidget(grid);
    page.resize(1180, 800);
    page.show();
    QApplication::processEvents();
    EXPECT_EQ(grid->columnCount(), 3);
    ASSERT_EQ(built.size(), 7);
    EXPECT_EQ(built[6]->y(), built[3]->y() + (built[3]->y() - built[0]->y()));
    EXPECT_EQ(built[6]->width(), built[0]->width());
    EXPECT_EQ(grid->effectivePadding(), QMargins(16, 16, 16, 16));
    page.setProperty("hmFloatingActionButton", true);
    EXPECT_EQ(grid->effectivePadding().bottom(), 16 + 88);
    page.resize(370, 800);
    QApplication::processEvents();
    EXPECT_EQ(grid->columnCount(), 1);
    EXPECT_EQ(grid->effectivePadding(), QMargins(8, 8, 8, 8 + 88));
}

TEST(AppGlass, OnlyRoundedCardsTakeTheTintedOutline) {
    const CardShape tinted = AppGlass::tintedCardShape(CardShape{}, Qt::red);
    EXPECT_EQ(tinted.borderColor, QColor(Qt::red));
    EXPECT_EQ(tinted.borderWidth, 1);
    const CardShape other{CardShape::Kind::other, 0, {}, 0};
    EXPECT_EQ(AppGlass::tintedCardShape(other, Qt::red), other);
}

TEST(SaveButtonBar, ButtonWidthSavingAndMissingHandler) {
    EXPECT_EQ(SaveButtonBar::buttonWidth(1200 - 32, 760), 760);
    EXPECT_EQ(SaveButtonBar::buttonWidth(400 - 32, 760), 368);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    int saved = 0;
    auto* bar = new SaveButtonBar({.onSave = [&] { ++saved; }});
    layout->addWidget(bar);
    window.resize(400, 300);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(bar->button()->width(), 368);
    EXPECT_TRUE(test::click(bar->button()));
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(test::findByText(bar, "Save"));

    SaveButtonBar saving({.onSave = [&] { ++saved; }, .saving = true, .label = "Save client"});
    EXPECT_FALSE(saving.button()->isEnabled());
    EXPECT_TRUE(saving.findChild<QWidget*>(QString(), Qt::FindChildrenRecursively));
    SaveButtonBar noHandler({});
    EXPECT_FALSE(noHandler.button()->isEnabled());
    bar->setKeyboardInset(300);
    EXPECT_EQ(bar->height(), 44 + 32 + 300);
}

TEST(PrimaryActionRow, MoreMenuRunsTheChosenActionAndNothingShowsWhenEmpty) {
    int archived = 0;
    PrimaryActionRow row(nullptr, {{0xe149, "Archive", [&] { ++archived; }}});
    ASSERT_TRUE(row.moreButton());
    EXPECT_EQ(row.moreButton()->toolTip(), "More");
    EXPECT_GE(row.moreButton()->minimumWidth(), 56);
    const QList<QAction*> entries = row.moreButton()->menu()->actions();
    ASSERT_EQ(entries.size(), 1);
    entries[0]->trigger();
    EXPECT_EQ(archived, 1);
    PrimaryActionRow empty(nullptr, {});
    EXPECT_TRUE(empty.isHidden());
}

TEST(WidthBreakpoints, LabeledActionAndWideRowEnd) {
    for (const auto& [width, label] : {std::pair{899, false}, std::pair{900, true}}) {
        QWidget window;
        window.resize(width, 400);
        auto* action = new LabeledIconAction(
            0xe145, "New job", [] {}, &window);
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(action->showsLabel(), label) << width;
        EXPECT_EQ(action->button()->toolTip().isEmpty(), label) << width;
    }
    QList<QSize> asked;
    WideRowEnd end([&](QWidget* parent, QSize minimum) {
        asked << minimum;
        return new QPushButton("New client", parent);
    });
    end.relayoutFor(719);
    EXPECT_TRUE(end.fillsRow());
    end.relayoutFor(720);
    EXPECT_FALSE(end.fillsRow());
    ASSERT_GE(asked.size(), 2);
    EXPECT_EQ(asked.last(), QSize(0, 56));
    EXPECT_EQ(asked[asked.size() - 2].height(), 56);
    EXPECT_GE(end.view()->minimumHeight(), 56);
}

}  // namespace
}  // namespace hm
