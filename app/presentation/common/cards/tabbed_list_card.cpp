#include "presentation/common/cards/tabbed_list_card.h"

#include <QVBoxLayout>

namespace hm {

TabbedListCard::TabbedListCard(QWidget* header, QWidget* body, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TabbedListCard"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 8, 16, 16);
    auto* panel = new QFrame(this);
    panel->setProperty("hmFrame", QStringLiteral("panel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    if (header) column->addWidget(header);
    auto* divider = new QFrame(panel);
    divider->setProperty("hmFrame", QStringLiteral("divider"));
    column->addWidget(divider);
    if (body) column->addWidget(body, 1);
    outer->addWidget(panel);
}

}  // namespace hm
