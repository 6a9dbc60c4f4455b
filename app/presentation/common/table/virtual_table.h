#pragma once

#include <QFrame>
#include <functional>
#include <optional>

class QTableView;
class QHBoxLayout;

namespace hm {

class VirtualTableModel;

struct VirtualTableColumn {
    QString title{};             // header text
    std::optional<int> width{};  // fixed width in logical pixels
    int flex = 1;                // share of the free width when there is no fixed width
    QWidget* header = nullptr;   // a header view instead of the text (the select-all box)
};

// The desktop table of the long lists: a fixed header row and a body whose rows are built only as they
// scroll into view. The screen keeps the records and the selection; the table asks for cells.
class VirtualTable : public QFrame {
public:
    // One cell's data by Qt role: DisplayRole text, DecorationRole icon, ForegroundRole colour,
    // TextAlignmentRole, CheckStateRole for a selection cell, ToolTipRole; kPartsRole a TableCellParts for
    // a drawn cell (avatar, text, pills), painted instead of the text.
    using CellBuilder = std::function<QVariant(int row, int column, int role)>;

    explicit VirtualTable(QWidget* parent = nullptr);

    void setColumns(QList<VirtualTableColumn> columns);
    void setRows(int rowCount, CellBuilder cells);
    // Repaints after the screen changed its selection.
    void refreshSelection();

    std::function<void(int row)> onRowTap;
    std::function<void(int row, const QPoint& globalPos)> onSecondaryTap;
    std::function<bool(int row)> isSelected;
    // A click on a cell that carries a check state (the selection column) toggles instead of opening.
    std::function<void(int row)> onCheckToggled;

    // Sum of the fixed widths plus 60 per unit of flex.
    static int minimumTableWidth(const QList<VirtualTableColumn>& columns);
    // The widths at an available width (at least the minimum width, where the table scrolls sideways).
    static QList<int> columnWidths(const QList<VirtualTableColumn>& columns, int available);

    QTableView* view() const { return view_; }
    VirtualTableModel* model() const { return model_; }
    QWidget* headerRow() const { return headerRow_; }

    static constexpr int kPartsRole = Qt::UserRole + 1;
    static constexpr int kRowHeight = 48;
    static constexpr int kBottomSpace = 80;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutColumns();

    QList<VirtualTableColumn> columns_;
    QWidget* inner_;
    QWidget* headerRow_;
    QTableView* view_;
    VirtualTableModel* model_;
};

}  // namespace hm
