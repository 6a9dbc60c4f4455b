#include "presentation/features/clients/client_tags_display.h"

#include <QLabel>

#include "presentation/common/layout/wrap_layout.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

ClientTagsDisplay::ClientTagsDisplay(const QStringList& tags, QWidget* parent) : QWidget(parent) {
    setVisible(!tags.isEmpty());
    if (tags.isEmpty()) return;
    auto* wrap = new WrapLayout(this, 4, 4);
    wrap->setContentsMargins(0, 0, 0, 0);
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor color = scheme.primary.isValid() ? scheme.primary : hmColors(this)[u"primary"];
    for (const QString& tag : tags) {
        auto* pill = new QLabel(tag, this);
        pill->setTextFormat(Qt::PlainText);
        pill->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3;"
                                           " border-radius: 8px; padding: 1px 8px; font-size: 12px;"
                                           " font-weight: 500; }")
                                .arg(AppColors::css(color), AppColors::css(AppColors::withAlpha(color, 0.15)),
                                     AppColors::css(AppColors::withAlpha(color, 0.3))));
        wrap->addWidget(pill);
    }
}

}  // namespace hm
