#pragma once

#include <QList>
#include <QWidget>

namespace hm {

// A placeholder child of FixedColumnsLayout: it takes its turn in the dealing and shows nothing.
class EmptySlot : public QWidget {
public:
    explicit EmptySlot(QWidget* parent = nullptr);
};

// The children's indexes per column: child i goes to column i mod columns (fewer than 1 column counts as 1).
QList<QList<int>> fixedColumnSlots(int count, int columns);

// Deals its children into `columns` equal-width columns side by side, `spacing` apart, keeping the reading
// order top to bottom in each column. Within a column a gap of `spacing` comes before every child but the
// first, except before an EmptySlot. With one column it is a plain column.
class FixedColumnsLayout : public QWidget {
public:
    FixedColumnsLayout(int columns, int spacing, QList<QWidget*> children, QWidget* parent = nullptr);
    int columnCount() const { return columns_; }
    // The children of one column in slot order.
    QList<QWidget*> column(int index) const;

private:
    int columns_;
    QList<QWidget*> children_;
};

}  // namespace hm
