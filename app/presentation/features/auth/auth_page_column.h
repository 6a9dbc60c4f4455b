#pragma once

class QVBoxLayout;
class QWidget;

namespace hm {

// Adds to `outer` a scrolling page whose content stands in one centred column at most `maxWidth` wide, and
// returns the column's layout.
QVBoxLayout* addCentredColumn(QVBoxLayout* outer, QWidget* owner, int maxWidth,
                              bool centreVertically = false);

}  // namespace hm
