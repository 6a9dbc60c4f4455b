#pragma once

#include <QMarginsF>

namespace hm {

// The one rule for narrow and wide layouts, from the view's logical width in pixels.
class AppBreakpoints {
public:
    AppBreakpoints() = delete;

    static bool isMobile(double width) { return width < 600; }
    static bool isDesktop(double width) { return width >= 900; }
    static bool isDesktopLarge(double width) { return width >= 1200; }
    static QMarginsF getScreenPadding(double width) {
        const double side = width >= 1200 ? 48 : width >= 900 ? 32 : width >= 600 ? 24 : 16;
        return QMarginsF(side, 16, side, 16);
    }
};

}  // namespace hm
