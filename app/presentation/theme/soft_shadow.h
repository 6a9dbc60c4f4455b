#pragma once

class QWidget;

namespace hm {

// Gives a raised surface its shadow: black at `alpha` (0 to 255), `blur` wide, `yOffset` below the widget.
void addSoftShadow(QWidget* widget, double blur, double yOffset, int alpha);

}  // namespace hm
