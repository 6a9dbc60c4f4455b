#include "presentation/common/layout/plain_scroll_area.h"

#include <QScrollArea>

namespace hm {

QScrollArea* plainScrollArea(QWidget* body) {
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(body);
    return area;
}

}  // namespace hm
