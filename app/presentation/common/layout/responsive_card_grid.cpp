#include "presentation/common/layout/responsive_card_grid.h"

#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "presentation/common/layout/column_grid.h"

namespace hm {

int ResponsiveCardGrid::columnsFor(int width, int minCardWidth, int maxColumns) {
    return std::clamp(width / std::max(1, minCardWidth), 1, std::max(1, maxColumns));
}

bool ResponsiveCardGrid::pageHasFloatingButton(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->property("hmFloatingActionButton").toBool()) return true;
    return false;
}

ResponsiveCardGrid::ResponsiveCardGrid(ResponsiveCardGridOptions options, QWidget* parent)
    : QScrollArea(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("ResponsiveCardGrid"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body_ = new QWidget;
    auto* column = new QVBoxLayout(body_);
    QList<QWidget*> cards;
    for (int i = 0; i < options_.itemCount; ++i)
        if (QWidget* card = options_.itemBuilder ? options_.itemBuilder(i) : nullptr) cards << card;
    const int minWidth = options_.minCardWidth;
    const int maxColumns = options_.maxColumns;
    grid_ = new ColumnGrid(
        cards, [minWidth, maxColumns](int w) { return columnsFor(w, minWidth, maxColumns); }, options_.gap, 0,
        body_);
    column->addWidget(grid_);
    column->addStretch(1);
    setWidget(body_);
    applyPadding();
}

int ResponsiveCardGrid::columnCount() const {
    return grid_->columnCount();
}

QMargins ResponsiveCardGrid::effectivePadding() const {
    QMargins padding = grid_->columnCount() <= 1 ? options_.singleColumnPadding.value_or(options_.padding)
                                                 : options_.padding;
    if (pageHasFloatingButton(this)) padding.setBottom(padding.bottom() + 88);
    return padding;
}

void ResponsiveCardGrid::applyPadding() {
    body_->layout()->setContentsMargins(effectivePadding());
}

void ResponsiveCardGrid::resizeEvent(QResizeEvent* event) {
    // The columns follow the width the grid gets, inside the padding of the list.
    const QMargins padding = options_.padding;
    grid_->relayoutFor(event->size().width() - padding.left() - padding.right());
    applyPadding();
    QScrollArea::resizeEvent(event);
}

void ResponsiveCardGrid::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    applyPadding();
}

}  // namespace hm
