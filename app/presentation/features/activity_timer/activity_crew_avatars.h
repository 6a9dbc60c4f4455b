#pragma once

#include <QPointF>
#include <vector>

#include "data/models/user.h"

class QPainter;

namespace hm {

// Up to three overlapping crew avatars, then a "+N" circle for the rest.
class ActivityCrewAvatars {
public:
    static constexpr int kMaxShown = 3;
    // 22 + 15 per further avatar; 67 once the "+N" circle is needed.
    static int widthFor(int crewSize);
    // The "+N" text, empty when everyone fits.
    static QString overflowText(int crewSize);
    // Paints with the top-left corner at `topLeft` (22 high).
    static void paint(QPainter& painter, QPointF topLeft, const std::vector<User>& crew);
};

}  // namespace hm
