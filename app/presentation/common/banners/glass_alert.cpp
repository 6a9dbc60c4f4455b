#include "presentation/common/banners/glass_alert.h"

#include <QVBoxLayout>

#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"

namespace hm {

GlassAlert::GlassAlert(QWidget* content, const QColor& color, QMargins padding, std::optional<int> width,
                       QMargins margin, double radius, QWidget* parent)
    : QFrame(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(margin);
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("glassAlert"));
    const Brightness brightness = hmColors(this).isDark() ? Brightness::dark : Brightness::light;
    box->setStyleSheet(
        QStringLiteral("#glassAlert { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(AppGlass::tintFill(color, brightness).name(QColor::HexArgb), color.name())
            .arg(qRound(scaledRadius(this, radius))));
    auto* inner = new QVBoxLayout(box);
    inner->setContentsMargins(padding);
    inner->addWidget(content);
    if (width) box->setFixedWidth(*width);
    outer->addWidget(box);
}

}  // namespace hm
