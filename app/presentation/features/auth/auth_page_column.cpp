#include "presentation/features/auth/auth_page_column.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace hm {

QLabel* centredText(const QString& text, TextRole role, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    styleLabel(label, role);
    return label;
}

QVBoxLayout* addCentredColumn(QVBoxLayout* outer, QWidget* owner, int maxWidth, bool centreVertically) {
    auto* scroll = new QScrollArea(owner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll, 1);
    auto* page = new QWidget;
    scroll->setWidget(page);
    auto* vertical = new QVBoxLayout(page);
    vertical->setContentsMargins(24, 24, 24, 32);
    if (centreVertically) vertical->addStretch();
    auto* centre = new QHBoxLayout;
    vertical->addLayout(centre);
    if (centreVertically) vertical->addStretch();
    auto* column = new QWidget(page);
    column->setMaximumWidth(maxWidth);
    centre->addWidget(column);
    auto* form = new QVBoxLayout(column);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(16);
    if (!centreVertically) vertical->addStretch();
    return form;
}

}  // namespace hm
