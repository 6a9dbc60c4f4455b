#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/dialog_header.h"
#include "presentation/common/dialogs/draggable_dialog_drag_handle.h"
#include "presentation/common/dialogs/responsive_dialog.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(ResponsiveDialog, WidthFollowsTheWindowAndTheContentScrollsWithinEightyPercent) {
    const std::pair<int, std::optional<int>> widths[] = {{1200, 800},         {1199, 700},        {1000, 700},
                                                         {900, 700},          {899, 560},         {600, 560},
                                                         {599, std::nullopt}, {500, std::nullopt}};
    for (const auto& [window, expected] : widths)
        EXPECT_EQ(ResponsiveDialog::widthFor(window), expected) << window;

    QWidget window;
    window.resize(1000, 700);
    auto* dialog = new ResponsiveDialog(
        new QLabel("Export"),
        [](QWidget*) {
            auto* tall = new QWidget;
            tall->setMinimumHeight(2000);
            return tall;
        },
        {new QPushButton("Close")}, &window);
    EXPECT_EQ(dialog->width(), 700);
    EXPECT_EQ(dialog->maximumHeight(), 560);
    ASSERT_NE(dialog->scrollArea(), nullptr);
    dialog->show();
    QApplication::processEvents();
    EXPECT_LE(dialog->height(), 560);
    EXPECT_GT(dialog->scrollArea()->verticalScrollBar()->maximum(), 0);
    delete dialog;
}

TEST(DialogHeader, CloseButtonRunsTheCallbackAndStaysVisibleWhenDisabled) {
    int closed = 0;
    DialogHeader open({.title = "Choose colour", .subtitle = "Brand", .onClose = [&] { ++closed; }});
    open.show();
    EXPECT_TRUE(test::click(open.closeButton()));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(DraggableDialogDragHandle::isDragHandle(open.closeButton()->parentWidget()->parentWidget()));

    DialogHeader locked({.title = "Saving", .onClose = [&] { ++closed; }, .closeEnabled = false});
    locked.show();
    EXPECT_TRUE(locked.closeButton()->isVisible());
    EXPECT_FALSE(locked.closeButton()->isEnabled());
    EXPECT_FALSE(test::click(locked.closeButton()));
    EXPECT_EQ(closed, 1);
}

class BottomSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(800, 800);
        window_.show();
    }
    AppBottomSheet* openSheet() {
        AppBottomSheet* sheet = nullptr;
        test::waitUntil([&] { return (sheet = window_.findChild<AppBottomSheet*>()) && sheet->isVisible(); });
        return sheet;
    }
    QWidget window_;
};

TEST_F(BottomSheetTest, OpensAtThreeQuartersAndReturnsWhatTheContentCloseItWith) {
    auto task = AppBottomSheet::show(&window_, [](AppBottomSheet* sheet) {
        auto* pick = new QPushButton("Blue");
        QObject::connect(pick, &QPushButton::clicked, sheet, [sheet] { sheet->finish(QVariant("blue")); });
        return pick;
    });
    AppBottomSheet* sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_DOUBLE_EQ(sheet->childSize(), 0.75);
    EXPECT_EQ(sheet->sheet()->height(), 600);
    EXPECT_EQ(sheet->sheet()->geometry().bottom(), 799);
    EXPECT_TRUE(test::clickText(sheet, "Blue"));
    const std::optional<QVariant> result = QCoro::waitFor(std::move(task));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->toString(), "blue");
}

TEST_F(BottomSheetTest, OutsideClickEscapeAndDraggingDownCloseWithoutAResult) {
    enum class Act { outside, escape, drag };
    for (Act act : {Act::outside, Act::escape, Act::drag}) {
        auto task = AppBottomSheet::show(
            &window_, [](AppBottomSheet*) { return new QLabel("Filters"); }, 0.5);
        AppBottomSheet* sheet = openSheet();
        ASSERT_TRUE(sheet);
        if (act == Act::outside) {
            QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(400, 100));
        } else if (act == Act::escape) {
            test::pressKey(sheet, Qt::Key_Escape);
        } else {
            sheet->dragTo(0.9);
            EXPECT_EQ(sheet->sheet()->height(), 720);
            sheet->dragTo(2.0);  // bounded at 95 %
            EXPECT_DOUBLE_EQ(sheet->childSize(), 0.95);
            sheet->dragTo(0.3);
        }
        EXPECT_EQ(QCoro::waitFor(std::move(task)), std::nullopt);
        QApplication::processEvents();
    }
}

TEST(AppBottomSheet, DragHandleIsAFortyByFourBarWithRoomAboveAndBelow) {
    std::unique_ptr<QWidget> handle(AppBottomSheet::dragHandle());
    auto* bar = handle->findChild<QFrame*>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->size(), QSize(40, 4));
    EXPECT_EQ(handle->height(), 20);
}

}  // namespace
}  // namespace hm
