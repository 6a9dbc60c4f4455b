#include "presentation/common/cards/notification_settings_section_header.h"

#include <QLabel>
#include <QVBoxLayout>

#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

NotificationSettingsSectionHeader::NotificationSettingsSectionHeader(const QString& title, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("NotificationSettingsSectionHeader"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 20, 16, 8);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("NotificationSettingsSectionHeaderTitle"));
    styleLabel(heading, TextRole::titleSmall,
               scheme.onSurfaceVariant.isValid() ? scheme.onSurfaceVariant : scheme.onSurface, 600);
    column->addWidget(heading);
}

}  // namespace hm
