#pragma once

#include <QFrame>
#include <optional>

#include "presentation/theme/app_theme.h"

namespace hm {

enum class BadgeVariant { primary, success, warning, error, info, neutral };
// tiny is the fourth, smallest preset; callers use small, medium and large.
enum class BadgeSize { tiny, small, medium, large };

struct BadgeColors {
    QColor background{};
    QColor foreground{};
};

// Font size, paddings, icon size and gap of a badge size, in logical pixels.
struct BadgeMetrics {
    int font, hPad, vPad, icon, gap;
};
BadgeMetrics badgeMetrics(BadgeSize size);

struct StatusBadgeOptions {
    QString label{};
    BadgeVariant variant = BadgeVariant::neutral;
    BadgeSize size = BadgeSize::medium;
    char16_t icon = 0;
    bool uppercase = false;
    QColor background{};  // overrides
    QColor foreground{};
    QColor border{};
    QColor tone{};  // derives the colours and ignores the variant
};

// Amber and orange status colours darkened for light backgrounds; every colour unchanged in dark mode.
QColor readableWarmColor(const QColor& color, Brightness brightness);
BadgeColors tonalColors(const QColor& base, Brightness brightness);
BadgeColors variantColors(BadgeVariant variant, const ThemeData& theme);

// The rounded status pill of every record.
class StatusBadge : public QFrame {
public:
    explicit StatusBadge(StatusBadgeOptions options, QWidget* parent = nullptr);
    static StatusBadge* active(QWidget* parent = nullptr);

    // The colours drawn (foreground after the contrast rule against the background over the surface).
    BadgeColors drawnColors() const { return drawn_; }
    static BadgeColors resolve(const StatusBadgeOptions& options, const ThemeData& theme);

private:
    BadgeColors drawn_;
};

}  // namespace hm
