#include "presentation/common/cards/price_divider.h"

#include <QFrame>
#include <QVBoxLayout>

namespace hm {

PriceDivider::PriceDivider(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PriceDivider"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    auto* line = new QFrame(this);
    line->setProperty("hmFrame", QStringLiteral("divider"));
    line->setFixedHeight(1);
    layout->addWidget(line);
}

}  // namespace hm
