#pragma once

class QScrollArea;
class QWidget;

namespace hm {

// A frameless scroll area that sizes `body` to its width and scrolls it up and down.
QScrollArea* plainScrollArea(QWidget* body);

}  // namespace hm
