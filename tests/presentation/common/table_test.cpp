#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoro/QCoroTimer>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <optional>
#include <stdexcept>

#include "core/log/debug_console.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/table/bulk_delete.h"
#include "presentation/common/table/client_name_cell.h"
#include "presentation/common/table/select_all_checkbox.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/common/table/virtual_table_model.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

QList<VirtualTableColumn> invoiceColumns() {
    QList<VirtualTableColumn> columns;
    for (int width : {48, 0, 0, 0, 150, 100, 142, 142, 156, 156, 48}) {
        VirtualTableColumn column;
        if (width)
            column.width = width;
        else
            column.flex = 2;
        columns << column;
    }
    return columns;
}

TEST(VirtualTableLayout, FixedColumnsKeepTheirWidthAndFlexColumnsShareTheRest) {
    const QList<VirtualTableColumn> columns = invoiceColumns();
    EXPECT_EQ(VirtualTable::minimumTableWidth(columns), 1302);
    const QList<int> narrow = VirtualTable::columnWidths(columns, 700);
    EXPECT_EQ(narrow[1], 120);
    EXPECT_EQ(narrow[3], 120);
    const QList<int> wide = VirtualTable::columnWidths(columns, 1600);
    EXPECT_EQ(wide[0], 48);
    EXPECT_EQ(wide[1] + wide[2] + wide[3], 658);
    EXPECT_LE(std::abs(wide[1] - wide[3]), 1);
}

// A screen's list of 1000 clients with its own selection, as the list screens hold it.
class TableScreen : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 1000; ++i) names_ << QStringLiteral("Client %1").arg(i);
        names_[3] = QStringLiteral("<b>x</b>");
        table_.resize(900, 500);
        auto* all = new SelectAllCheckbox(0, static_cast<int>(names_.size()), [this](bool select) {
            selected_.clear();
            if (select)
                for (int i = 0; i < names_.size(); ++i) selected_.insert(i);
            refresh();
        });
        selectAll_ = all;
        table_.setColumns(
            {VirtualTableColumn{QString(), 48, 1, all}, VirtualTableColumn{QStringLiteral("Name")}});
        table_.isSelected = [this](int row) { return selected_.contains(row); };
        table_.onCheckToggled = [this](int row) {
            if (!selected_.remove(row)) selected_.insert(row);
            refresh();
        };
        table_.onRowTap = [this](int row) { opened_ << row; };
        table_.setRows(static_cast<int>(names_.size()), [this](int row, int column, int role) -> QVariant {
            ++cellCalls_;
            if (column == 0 && role == Qt::CheckStateRole)
                return selected_.contains(row) ? Qt::Checked : Qt::Unchecked;
            if (column == 1 && role == Qt::DisplayRole) return names_[row];
            return {};
        });
        table_.show();
        QCoreApplication::processEvents();
    }
    void refresh() {
        selectAll_->setCounts(static_cast<int>(selected_.size()), static_cast<int>(names_.size()));
        table_.refreshSelection();
    }
    void clickCell(int row, int column) {
        QTableView* view = table_.view();
        const QRect cell = view->visualRect(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }

    QStringList names_;
    QSet<int> selected_;
    QList<int> opened_;
    int cellCalls_ = 0;
    SelectAllCheckbox* selectAll_ = nullptr;
    VirtualTable table_;
};

TEST_F(TableScreen, OnlyTheFirstBatchOfRowsIsBuiltAndRowsAreFixedHeight) {
    EXPECT_EQ(table_.model()->rowCount(), VirtualTableModel::kBatch);
    EXPECT_EQ(table_.model()->totalRows(), 1000);
    EXPECT_EQ(table_.view()->rowHeight(0), VirtualTable::kRowHeight);
    EXPECT_LT(cellCalls_, 1000);
    table_.view()->scrollToBottom();
    QCoreApplication::processEvents();
    EXPECT_GT(table_.model()->rowCount(), VirtualTableModel::kBatch);
}

TEST_F(TableScreen, CheckCellsSelectRowsAndOtherCellsOpenThem) {
    clickCell(1, 0);
    clickCell(2, 0);
    EXPECT_EQ(selected_, (QSet<int>{1, 2}));
    EXPECT_EQ(selectAll_->checkState(), Qt::PartiallyChecked);
    clickCell(1, 0);
    EXPECT_EQ(selected_, (QSet<int>{2}));
    clickCell(5, 1);
    EXPECT_EQ(opened_, (QList<int>{5}));
    EXPECT_EQ(table_.model()->index(3, 1).data().toString(), QStringLiteral("<b>x</b>"));
}

TEST_F(TableScreen, SelectAllSelectsEveryRowThenClearsThem) {
    selected_ = {1, 2, 3};
    refresh();
    ASSERT_TRUE(test::click(selectAll_));
    EXPECT_EQ(selected_.size(), 1000);
    EXPECT_EQ(selectAll_->checkState(), Qt::Checked);
    ASSERT_TRUE(test::click(selectAll_));
    EXPECT_TRUE(selected_.isEmpty());
    EXPECT_EQ(selectAll_->checkState(), Qt::Unchecked);
}

TEST(SelectAllCheckbox, ShowsTheScreensSelectionAndIsOffWithoutRows) {
    SelectAllCheckbox none(0, 0, {});
    EXPECT_FALSE(none.isEnabled());
    EXPECT_EQ(none.checkState(), Qt::Unchecked);
    EXPECT_EQ(SelectAllCheckbox::shownState(3, 10), Qt::PartiallyChecked);
    EXPECT_EQ(SelectAllCheckbox::shownState(12, 10), Qt::Checked);
    std::optional<bool> asked;
    SelectAllCheckbox stale(12, 10, [&](bool select) { asked = select; });
    stale.show();
    test::click(&stale);
    EXPECT_EQ(asked, false);
}

QCoro::Task<bool> deleteAfter(int ms, bool answer) {
    QTimer timer;
    timer.start(ms);
    co_await timer;
    co_return answer;
}

TEST(BulkDelete, CountsDeletedAndFailedItemsAndKeepsTheLastError) {
    QWidget window;
    window.show();
    QStringList logged;
    DebugConsole::setSink([&](const QString& line) { logged << line; });
    QStringList items;
    for (int i = 1; i <= 10; ++i) items << QString::number(i);
    auto outcome = QCoro::waitFor(runBulkDeleteWithProgress(
        &window, QStringLiteral("Deleting"), items, [](QString item) -> QCoro::Task<bool> {
            if (item == u"4") co_return false;
            if (item == u"7") throw std::runtime_error("server refused");
            co_return co_await deleteAfter(1, true);
        }));
    DebugConsole::setSink({});
    EXPECT_EQ(outcome.ok, 8);
    EXPECT_EQ(outcome.fail, 2);
    EXPECT_FALSE(outcome.cancelled);
    ASSERT_TRUE(outcome.lastError);
    EXPECT_TRUE(logged.contains(QStringLiteral("Bulk delete failed for 7: server refused")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.findChild<QDialog*>(QStringLiteral("BulkDeleteDialog")));
}

TEST(BulkDelete, CancelLetsTheRunningItemFinishAndClosesItsOwnDialogOnly) {
    QWidget window;
    window.show();
    QStringList items;
    for (int i = 1; i <= 10; ++i) items << QString::number(i);
    QDialog* other = nullptr;
    auto task = runBulkDeleteWithProgress(&window, QStringLiteral("Deleting"), items,
                                          [&](QString item) -> QCoro::Task<bool> {
                                              if (item == u"3") {
                                                  // Another dialog opens above the progress meanwhile.
                                                  other = new QDialog(&window);
                                                  other->show();
                                                  test::clickText(&window, QStringLiteral("Cancel"));
                                              }
                                              co_return co_await deleteAfter(1, true);
                                          });
    auto outcome = QCoro::waitFor(std::move(task));
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.ok + outcome.fail, 3);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.findChild<QDialog*>(QStringLiteral("BulkDeleteDialog")));
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->isVisible());
}

TEST(BulkDelete, AnEmptyListClosesAtOnce) {
    QWidget window;
    auto outcome = QCoro::waitFor(runBulkDeleteWithProgress(
        &window, QStringLiteral("Deleting"), {}, [](QString) -> QCoro::Task<bool> { co_return true; }));
    EXPECT_EQ(outcome.ok, 0);
    EXPECT_EQ(outcome.fail, 0);
}

TEST(ClientNameCell, ShowsAvatarAndTheNameAsPlainText) {
    const QString name = QStringLiteral("<b>Ana</b> Lima");
    ClientNameCell cell(name, std::nullopt, QStringLiteral("—"));
    cell.resize(220, 48);
    cell.show();

    auto* text = test::findByName<QLabel>(&cell, QStringLiteral("clientName"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), name);
    EXPECT_EQ(text->textFormat(), Qt::PlainText);

    // Without a picture address the avatar draws the name's initials.
    auto* avatar = dynamic_cast<UserAvatar*>(test::findByName(&cell, QStringLiteral("clientNameAvatar")));
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->initials(), UserAvatar::initials(name));
    EXPECT_FALSE(avatar->hasPicture());
    EXPECT_EQ(avatar->sizeHint(), QSize(28, 28));
    EXPECT_EQ(test::findByName(&cell, QStringLiteral("clientNameFallback")), nullptr);
}

TEST(ClientNameCell, ALongNameDoesNotWidenItsColumn) {
    const ClientNameCell cell(QStringLiteral("Northern Valley Stone Fabrication and Installation Company"),
                              std::nullopt, QStringLiteral("—"));
    EXPECT_LT(cell.minimumSizeHint().width(), 60);
}

TEST(ClientNameCell, CopyPutsTheNameOnTheClipboard) {
    const QString name = QStringLiteral("Maria O'Neil & Sons");
    ClientNameCell cell(name, std::nullopt, QStringLiteral("—"));
    cell.show();
    auto* text = test::findByName<QLabel>(&cell, QStringLiteral("clientName"));
    ASSERT_NE(text, nullptr);
    QApplication::clipboard()->clear();

    text->setSelection(0, static_cast<int>(name.size()));
    test::pressKey(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), name);
}

TEST(ClientNameCell, WithoutANameShowsOnlyTheFallback) {
    for (const std::optional<QString>& name : {std::optional<QString>(), std::optional<QString>(QString())}) {
        ClientNameCell cell(name, QStringLiteral("https://example.invalid/a.png"), QStringLiteral("—"));
        auto* fallback = test::findByName<QLabel>(&cell, QStringLiteral("clientNameFallback"));
        ASSERT_NE(fallback, nullptr);
        EXPECT_EQ(fallback->text(), QStringLiteral("—"));
        EXPECT_EQ(test::findByName(&cell, QStringLiteral("clientNameAvatar")), nullptr);
        EXPECT_EQ(test::findByName(&cell, QStringLiteral("clientName")), nullptr);
    }
}

}  // namespace
}  // namespace hm
