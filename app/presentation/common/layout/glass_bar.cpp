#include "presentation/common/layout/glass_bar.h"

#include <QVBoxLayout>

#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

GlassBar::GlassBar(QWidget* child, QMargins padding, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("GlassBar"));
    setStyleSheet(QStringLiteral("#GlassBar { background: %1; border: none; border-top: 1px solid %2; }")
                      .arg(AppColors::css(AppTheme::current().scheme.surface),
                           AppColors::css(hmColors(this)[u"line"])));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding + QMargins(0, 1, 0, 0));
    if (child) layout->addWidget(child);
}

}  // namespace hm
