#include "presentation/common/layout/fixed_columns_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace hm {

EmptySlot::EmptySlot(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("EmptySlot"));
    setFixedHeight(0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QList<QList<int>> fixedColumnSlots(int count, int columns) {
    const int n = std::max(1, columns);
    QList<QList<int>> columnSlots(n);
    for (int i = 0; i < count; ++i) columnSlots[i % n] << i;
    return columnSlots;
}

FixedColumnsLayout::FixedColumnsLayout(int columns, int spacing, QList<QWidget*> children, QWidget* parent)
    : QWidget(parent), columns_(std::max(1, columns)), children_(std::move(children)) {
    setObjectName(QStringLiteral("FixedColumnsLayout"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    const QList<QList<int>> columnSlots = fixedColumnSlots(static_cast<int>(children_.size()), columns_);
    for (const QList<int>& indexes : columnSlots) {
        auto* stack = new QVBoxLayout;
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        bool first = true;
        for (int index : indexes) {
            QWidget* child = children_[index];
            const bool placeholder = dynamic_cast<EmptySlot*>(child) != nullptr;
            if (!first && !placeholder) stack->addSpacing(spacing);
            stack->addWidget(child);
            first = false;
        }
        stack->addStretch(1);
        row->addLayout(stack, 1);
    }
}

QList<QWidget*> FixedColumnsLayout::column(int index) const {
    QList<QWidget*> widgets;
    const QList<QList<int>> columnSlots = fixedColumnSlots(static_cast<int>(children_.size()), columns_);
    if (index < 0 || index >= columnSlots.size()) return widgets;
    for (int child : columnSlots[index]) widgets << children_[child];
    return widgets;
}

}  // namespace hm
