#include "presentation/features/settings/settings_profile_header.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/glass_panel.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

QString SettingsProfileHeader::userTypeLabel(UserType type) {
    switch (type) {
        case UserType::professional:
            return uiText(&AppLocalizations::userTypeProfessional, "Professional");
        case UserType::homeowner:
            return uiText(&AppLocalizations::userTypeHomeowner, "Homeowner");
        default:
            return uiText(&AppLocalizations::userTypeFabricator, "Contractor");
    }
}

SettingsProfileHeader::SettingsProfileHeader(const AuthUser& user, std::function<void(const QString&)> push,
                                             QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("SettingsProfileHeader"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* inner = new QWidget;
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(16, 16, 12, 16);
    row->setSpacing(16);
    row->addWidget(new UserAvatar(user.avatar.value_or(QString()), user.name, 32));

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new QLabel(user.name);
    name->setObjectName(QStringLiteral("SettingsProfileName"));
    styleLabel(name, TextRole::titleMedium, {}, 600);
    auto* email = new QLabel(user.email);
    styleLabel(email, TextRole::bodyMedium, scheme.onSurfaceVariant);
    texts->addWidget(name);
    texts->addWidget(email);
    auto* type = new QLabel(userTypeLabel(user.userType));
    type->setObjectName(QStringLiteral("SettingsProfileType"));
    styleLabel(type, TextRole::labelSmall, scheme.primary, 600);
    type->setStyleSheet(
        QStringLiteral("QLabel#SettingsProfileType { background: %1; border-radius: 8px;"
                       " padding: 2px 8px; }")
            .arg(QColor(scheme.primary.red(), scheme.primary.green(), scheme.primary.blue(), 30)
                     .name(QColor::HexArgb)));
    auto* chipRow = new QHBoxLayout;
    chipRow->setContentsMargins(0, 4, 0, 0);
    chipRow->addWidget(type);
    chipRow->addStretch(1);
    texts->addLayout(chipRow);
    row->addLayout(texts, 1);

    auto* edit = new QToolButton;
    edit->setObjectName(QStringLiteral("SettingsProfileEdit"));
    edit->setAutoRaise(true);
    edit->setIcon(glyphIcon(Glyph::edit, 22, scheme.onSurfaceVariant));
    edit->setIconSize(QSize(22, 22));
    edit->setCursor(Qt::PointingHandCursor);
    QObject::connect(edit, &QToolButton::clicked, edit, [push] {
        if (push) push(QStringLiteral("/settings/profile"));
    });
    row->addWidget(edit, 0, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new GlassPanel(inner));
}

}  // namespace hm
