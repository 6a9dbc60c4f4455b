#include "window/window_geometry.h"

namespace hm::runner {

QRect ScaleWindowRect(QPoint origin, QSize size, double scale) {
    auto scaled = [scale](int value) { return static_cast<int>(value * scale); };
    return QRect(scaled(origin.x()), scaled(origin.y()), scaled(size.width()), scaled(size.height()));
}

}  // namespace hm::runner
