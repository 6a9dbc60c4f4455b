#include "presentation/common/layout/column_grid.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <algorithm>

namespace hm {

ColumnGrid::ColumnGrid(QList<QWidget*> items, ColumnRule columns, int hSpacing, int vSpacing, QWidget* parent)
    : QWidget(parent), items_(std::move(items)), rule_(std::move(columns)) {
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(hSpacing);
    grid_->setVerticalSpacing(vSpacing);
    for (QWidget* item : items_) item->setParent(this);
    relayoutFor(std::max(1, width()));
}

int ColumnGrid::rowCount() const {
    if (columns_ <= 0) return 0;
    return (static_cast<int>(items_.size()) + columns_ - 1) / columns_;
}

void ColumnGrid::relayoutFor(int width) {
    const int columns = std::max(1, rule_(width));
    if (columns == columns_) return;
    for (QWidget* item : items_) grid_->removeWidget(item);
    for (int c = 0; c < std::max(columns, columns_); ++c) grid_->setColumnStretch(c, c < columns ? 1 : 0);
    columns_ = columns;
    for (int i = 0; i < items_.size(); ++i) {
        grid_->addWidget(items_[i], i / columns, i % columns);
        items_[i]->show();
    }
}

void ColumnGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayoutFor(event->size().width());
}

}  // namespace hm
