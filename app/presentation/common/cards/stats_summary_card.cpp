#include "presentation/common/cards/stats_summary_card.h"

#include <QVBoxLayout>
#include <algorithm>

#include "presentation/common/layout/wrap_layout.h"

namespace hm {

int StatsSummaryCard::itemWidthCap(int available) {
    if (available < 600) return std::max(0, (available - 12) / 2);
    return available;
}

StatsSummaryCard::StatsSummaryCard(QList<QWidget*> items, QWidget* parent, int margin, int padding)
    : QFrame(parent) {
    setObjectName(QStringLiteral("StatsSummaryCard"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(margin, margin, margin, margin);
    auto* card = new QFrame(this);
    card->setProperty("hmFrame", QStringLiteral("card"));
    auto* wrap = new WrapLayout(card, 12, 16, &StatsSummaryCard::itemWidthCap);
    wrap->setContentsMargins(padding, padding, padding, padding);
    for (QWidget* item : items) wrap->addWidget(item);
    outer->addWidget(card);
}

}  // namespace hm
