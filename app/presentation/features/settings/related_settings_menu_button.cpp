#include "presentation/features/settings/related_settings_menu_button.h"

#include <QMenu>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"

namespace hm {

RelatedSettingsMenuButton::RelatedSettingsMenuButton(RelatedSettingsScreen screen, bool mayEditCompany,
                                                     Navigation navigation,
                                                     std::function<void()> onBeforeNavigate, QWidget* parent)
    : QToolButton(parent)
    , screen_(screen)
    , mayEditCompany_(mayEditCompany)
    , navigation_(std::move(navigation))
    , onBeforeNavigate_(std::move(onBeforeNavigate)) {
    setObjectName(QStringLiteral("RelatedSettingsMenuButton"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(uiText(&AppLocalizations::relatedSettings, "Related settings"));
    setIcon(glyphIcon(0xe8b8, 22, AppTheme::current().scheme.onSurfaceVariant));
    setIconSize(QSize(22, 22));
    // Nothing to offer: the button takes no space.
    if (relatedSettingsFor(screen_, mayEditCompany_).empty()) setVisible(false);
    connect(this, &QToolButton::clicked, this, [this] {
        QMenu* menu = buildMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(mapToGlobal(QPoint(0, height())));
    });
}

QMenu* RelatedSettingsMenuButton::buildMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("RelatedSettingsMenu"));
    const QColor iconColor = AppTheme::current().scheme.onSurfaceVariant;
    for (const RelatedSetting& setting : relatedSettingsFor(screen_, mayEditCompany_)) {
        QAction* item = menu->addAction(glyphIcon(setting.icon, 20, iconColor), setting.label());
        const QString route = setting.route;
        connect(item, &QAction::triggered, this, [this, route] { open(route, true); });
    }
    menu->addSeparator();
    QAction* all = menu->addAction(glyphIcon(0xe429, 20, iconColor),
                                   uiText(&AppLocalizations::allSettings, "All settings"));
    connect(all, &QAction::triggered, this, [this] { open(QStringLiteral("/settings"), false); });
    return menu;
}

void RelatedSettingsMenuButton::open(const QString& route, bool record) {
    if (record && navigation_.record) navigation_.record(route);
    if (onBeforeNavigate_) onBeforeNavigate_();
    if (navigation_.push) navigation_.push(route);
}

}  // namespace hm
