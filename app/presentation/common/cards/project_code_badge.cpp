#include "presentation/common/cards/project_code_badge.h"

#include <QHBoxLayout>

#include "presentation/common/controls/copyable_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ProjectCodeBadge::ProjectCodeBadge(const QString& code, bool large, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ProjectCodeBadge"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    setStyleSheet(QStringLiteral("#ProjectCodeBadge { background: %1; border-radius: %2px; }")
                      .arg(AppColors::css(AppColors::withAlpha(scheme.primary, 0.85)))
                      .arg(scaledRadius(this, 4)));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(large ? 8 : 6, large ? 4 : 2, large ? 8 : 6, large ? 4 : 2);
    auto* text = new CopyableText(code, this);
    styleLabel(text, TextRole::labelSmall, scheme.onPrimary, 700);
    QFont font = text->font();
    font.setPixelSize(large ? 14 : 10);
    if (large) font.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    text->setFont(font);
    text->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(AppColors::css(scheme.onPrimary)));
    row->addWidget(text);
}

}  // namespace hm
