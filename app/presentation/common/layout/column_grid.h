#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QGridLayout;

namespace hm {

// Puts widgets into rows of equal-width slots; the number of columns follows the width it is given.
// Slots past the end of the list stay empty so the last row keeps the same slot widths, and every slot
// of a row is as tall as the tallest widget in it.
class ColumnGrid : public QWidget {
public:
    using ColumnRule = std::function<int(int width)>;

    ColumnGrid(QList<QWidget*> items, ColumnRule columns, int hSpacing, int vSpacing,
               QWidget* parent = nullptr);

    int columnCount() const { return columns_; }
    int rowCount() const;
    // Lays the items out for a width at once (tests and first layouts before a resize).
    void relayoutFor(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QWidget*> items_;
    ColumnRule rule_;
    QGridLayout* grid_;
    int columns_ = 0;
};

}  // namespace hm
