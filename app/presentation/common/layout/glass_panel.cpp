#include "presentation/common/layout/glass_panel.h"

#include <QVBoxLayout>

#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

GlassPanel::GlassPanel(QWidget* child, QMargins padding, QMargins margin, double radius, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("GlassPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(margin);
    surface_ = new QFrame(this);
    surface_->setObjectName(QStringLiteral("GlassPanelSurface"));
    surface_->setStyleSheet(
        QStringLiteral("#GlassPanelSurface { background: %1; border: 1px solid %2;"
                       " border-radius: %3px; }")
            .arg(AppColors::css(AppTheme::current().scheme.surface), AppColors::css(hmColors(this)[u"line"]))
            .arg(scaledRadius(this, radius)));
    auto* inner = new QVBoxLayout(surface_);
    // One pixel more than asked so the child never covers the border.
    inner->setContentsMargins(padding + QMargins(1, 1, 1, 1));
    if (child) inner->addWidget(child);
    outer->addWidget(surface_);
}

}  // namespace hm
