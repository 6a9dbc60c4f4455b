#pragma once

class QWidget;

namespace hm {

// Takes a view's old content out of the widget tree at once and deletes it afterwards, so a redraw may be
// started from one of that content's own buttons. Null does nothing.
void dropReplacedWidget(QWidget* widget);

}  // namespace hm
