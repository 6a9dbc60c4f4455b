#include "presentation/common/images/concierge_prefill_banner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ConciergePrefillBanner::ConciergePrefillBanner(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ConciergePrefillBanner"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor fill = scheme.primaryContainer.isValid() ? scheme.primaryContainer : scheme.primary;
    const QColor ink = scheme.onPrimaryContainer.isValid() ? scheme.onPrimaryContainer : scheme.onPrimary;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 12, 16, 0);
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("ConciergePrefillBox"));
    box->setStyleSheet(QStringLiteral("#ConciergePrefillBox { background: %1; border-radius: 12px; }")
                           .arg(AppColors::css(fill)));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    auto* icon = new QLabel(box);
    icon->setPixmap(glyphPixmap(Glyph::autoAwesome, 20, ink));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(
        uiText(&AppLocalizations::conciergePrefillBannerTitle, "The Concierge filled out this form for you"),
        box);
    styleLabel(title, TextRole::titleSmall, ink, 600);
    title->setWordWrap(true);
    texts->addWidget(title);
    auto* body = new QLabel(uiText(&AppLocalizations::conciergePrefillBannerBody,
                                   "Review the details below and tap Save to confirm."),
                            box);
    styleLabel(body, TextRole::bodySmall, ink);
    body->setWordWrap(true);
    texts->addWidget(body);
    row->addLayout(texts, 1);
    outer->addWidget(box);
}

}  // namespace hm
