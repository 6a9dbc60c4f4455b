#pragma once

#include <QWidget>

namespace hm {

// The 1-pixel rule between the lines of a totals block, 8 pixels of space above and below.
class PriceDivider : public QWidget {
public:
    explicit PriceDivider(QWidget* parent = nullptr);
};

}  // namespace hm
