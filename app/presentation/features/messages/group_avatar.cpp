#include "presentation/features/messages/group_avatar.h"

#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/theme/app_theme.h"

namespace hm {

GroupAvatar::GroupAvatar(const QString& avatarUrl, int radius, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("groupAvatar"));
    setFixedSize(radius * 2, radius * 2);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (!avatarUrl.isEmpty()) {
        column->addWidget(new UserAvatar(avatarUrl, QStringLiteral("#"), radius, this));
        return;
    }
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("groupAvatarIcon"));
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(glyphPixmap(Glyph::groups, int(radius * 1.1), scheme.onPrimaryContainer));
    icon->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                            .arg(scheme.primaryContainer.name())
                            .arg(radius));
    column->addWidget(icon);
}

}  // namespace hm
