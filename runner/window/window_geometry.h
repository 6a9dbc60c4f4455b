#pragma once

#include <QRect>

namespace hm::runner {

// Logical origin and size scaled to the monitor: each product truncated toward zero, the same
// arithmetic on every platform (at 1.5: (10,10) 1280x720 -> (15,15) 1920x1080).
QRect ScaleWindowRect(QPoint origin, QSize size, double scale);

}  // namespace hm::runner
