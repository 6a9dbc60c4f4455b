#include "presentation/features/clients/client_tags_display.h"

#include <QLabel>

#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_form/client_tag.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"

namespace hm {

ClientTagsDisplay::ClientTagsDisplay(const QStringList& tags, QWidget* parent) : QWidget(parent) {
    setVisible(!tags.isEmpty());
    if (tags.isEmpty()) return;
    auto* wrap = new WrapLayout(this, 4, 4);
    wrap->setContentsMargins(0, 0, 0, 0);
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor primary = scheme.primary.isValid() ? scheme.primary : hmColors(this)[u"primary"];
    const int radius = qRound(scaledRadius(this, 8));
    for (const QString& tag : tags) {
        const Pill pill = pillFor(tag, primary);
        auto* label = new QLabel(pill.label, this);
        label->setObjectName(QStringLiteral("ClientTagPill"));
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3;"
                                            " border-radius: %4px; padding: 1px 8px; font-size: 12px;"
                                            " font-weight: 500; }")
                                 .arg(AppColors::css(pill.color),
                                      AppColors::css(AppColors::withAlpha(pill.color, 0.15)),
                                      AppColors::css(AppColors::withAlpha(pill.color, 0.3)))
                                 .arg(radius));
        wrap->addWidget(label);
    }
}

ClientTagsDisplay::Pill ClientTagsDisplay::pillFor(const QString& tag, const QColor& customColor) {
    // A built-in tag reads in the user's language and in its own colour; a custom one as it was typed.
    if (const std::optional<ClientTag> known = clientTagFromString(tag))
        return {getLocalizedTagLabel(uiTexts(), *known), clientTagColor(*known)};
    return {tag, customColor};
}

}  // namespace hm
