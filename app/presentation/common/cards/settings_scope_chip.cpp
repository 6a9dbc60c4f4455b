#include "presentation/common/cards/settings_scope_chip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

QString SettingsScopeChip::scopeName(SettingsScope scope) {
    return scope == SettingsScope::company ? QStringLiteral("SettingsScope.company")
                                           : QStringLiteral("SettingsScope.personal");
}

SettingsScopeChip::SettingsScopeChip(SettingsScope scope, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("SettingsScopeChip"));
    const ColorScheme& s = AppTheme::current().scheme;
    const bool company = scope == SettingsScope::company;
    const QColor background = company                               ? s.tertiaryContainer
                              : s.surfaceContainerHighest.isValid() ? s.surfaceContainerHighest
                                                                    : s.surface;
    const QColor foreground = company                        ? s.onTertiaryContainer
                              : s.onSurfaceVariant.isValid() ? s.onSurfaceVariant
                                                             : s.onSurface;
    text_ = company ? uiText(&AppLocalizations::scopeCompany, "Whole company")
                    : uiText(&AppLocalizations::scopePersonal, "Only you");
    setToolTip(company ? uiText(&AppLocalizations::scopeCompanyHint,
                                "Applies to the whole company: the change shows up for everyone on the team.")
                       : uiText(&AppLocalizations::scopePersonalHint,
                                "Applies to your account only. Everyone else in the company keeps their own "
                                "choices."));
    setStyleSheet(QStringLiteral("#SettingsScopeChip { background: %1; border-radius: %2px; }")
                      .arg(AppColors::css(background))
                      .arg(std::min(scaledRadius(this, 20), 9.0)));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 8, 2);
    row->setSpacing(4);
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(company ? Glyph::business : Glyph::personOutline, 12, foreground));
    row->addWidget(icon);
    auto* label = new QLabel(text_, this);
    label->setObjectName(QStringLiteral("SettingsScopeChipText"));
    styleLabel(label, TextRole::labelSmall, foreground, 600);
    QFont font = label->font();
    font.setPixelSize(10);
    label->setFont(font);
    row->addWidget(label);
}

}  // namespace hm
