#include "presentation/theme/radius_scale_theme.h"

#include "presentation/theme/app_theme.h"

namespace hm {

RadiusScaleTheme RadiusScaleTheme::lerp(const RadiusScaleTheme* other, double t) const {
    if (!other) return *this;
    return RadiusScaleTheme{scale + (other->scale - scale) * t};
}

double RadiusScaleTheme::of(const QWidget*) {
    return AppTheme::current().radius.scale;
}

double scaledRadius(const QWidget* context, double radius) {
    const double scale = RadiusScaleTheme::of(context);
    if (scale == 1.0) return radius;
    if (scale == 0.0) return 0.0;
    return radius * scale;
}

}  // namespace hm
