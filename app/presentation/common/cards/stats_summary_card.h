#pragma once

#include <QFrame>
#include <QList>

namespace hm {

// Key figures lined up in a card that wraps them by width: below 600 pixels two items share a line.
class StatsSummaryCard : public QFrame {
public:
    explicit StatsSummaryCard(QList<QWidget*> items, QWidget* parent = nullptr, int margin = 16,
                              int padding = 16);

    // The widest an item may be for the width inside the card.
    static int itemWidthCap(int available);
};

}  // namespace hm
