#include "presentation/common/images/app_image.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "presentation/common/feedback/shimmer_loading.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"

namespace hm {

double AppImage::placeholderIconSize(std::optional<int> width, int height) {
    return 0.4 * (width ? std::min(*width, height) : height);
}

QWidget* AppImage::placeholder(const AppImageOptions& o, double radius, QWidget* parent) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* box = new QLabel(parent);
    box->setObjectName(QStringLiteral("AppImagePlaceholder"));
    box->setAlignment(Qt::AlignCenter);
    const QColor fill =
        scheme.surfaceContainerHighest.isValid() ? scheme.surfaceContainerHighest : scheme.surface;
    box->setStyleSheet(QStringLiteral("#AppImagePlaceholder { background: %1; border-radius: %2px; }")
                           .arg(AppColors::css(fill))
                           .arg(radius));
    const int iconSize = static_cast<int>(std::lround(placeholderIconSize(o.width, o.height)));
    box->setPixmap(
        glyphPixmap(o.placeholderIcon ? o.placeholderIcon : Glyph::image, std::max(1, iconSize),
                    scheme.onSurfaceVariant.isValid() ? scheme.onSurfaceVariant : scheme.onSurface));
    box->setProperty("hmIconSize", placeholderIconSize(o.width, o.height));
    return box;
}

AppImage::AppImage(AppImageOptions o, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AppImage"));
    const double radius = o.cornerRadius.value_or(scaledRadius(this, 12));
    const QSize size(o.width.value_or(o.height), o.height);
    setFixedSize(size);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (o.url.isEmpty()) {
        layout->addWidget(placeholder(o, radius, this));
        return;
    }
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* shape = new QWidget;
    shape->setObjectName(QStringLiteral("AppImageShimmerShape"));
    shape->setStyleSheet(
        QStringLiteral("#AppImageShimmerShape { background: %1; border-radius: %2px; }")
            .arg(AppColors::css(scheme.surfaceContainerHighest.isValid() ? scheme.surfaceContainerHighest
                                                                         : scheme.surface))
            .arg(radius));
    auto* loading = new ShimmerLoading(shape);
    layout->addWidget(new QvNetworkImage(o.url, size, o.fit, loading, placeholder(o, radius), radius, this));
}

}  // namespace hm
