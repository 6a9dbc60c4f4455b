#pragma once

#include <QList>
#include <QWidget>

namespace hm {

class ColumnGrid;

// The column rule shared by key-figure grids.
struct AppKpiGrid {
    static int crossAxisCount(bool wide) { return wide ? 4 : 2; }
};

// Key-figure tiles in rows of four from 600 pixels of width, two below; 12 pixels between tiles and rows.
class KpiCardGrid : public QWidget {
public:
    explicit KpiCardGrid(QList<QWidget*> cards, QWidget* parent = nullptr, int spacing = 12);

    int columnCount() const;
    int rowCount() const;
    static int columnsFor(int width) { return AppKpiGrid::crossAxisCount(width >= 600); }

private:
    ColumnGrid* grid_;
};

}  // namespace hm
