#include "presentation/common/cards/kpi_card_grid.h"

#include <QVBoxLayout>

#include "presentation/common/layout/column_grid.h"

namespace hm {

KpiCardGrid::KpiCardGrid(QList<QWidget*> cards, QWidget* parent, int spacing) : QWidget(parent) {
    setObjectName(QStringLiteral("KpiCardGrid"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    grid_ = new ColumnGrid(std::move(cards), &KpiCardGrid::columnsFor, spacing, spacing, this);
    layout->addWidget(grid_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

int KpiCardGrid::columnCount() const {
    return grid_->columnCount();
}

int KpiCardGrid::rowCount() const {
    return grid_->rowCount();
}

}  // namespace hm
