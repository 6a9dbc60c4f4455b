#include "presentation/common/cards/settings_card.h"

#include <QVBoxLayout>

#include "presentation/common/cards/subsection_header.h"

namespace hm {

SettingsCard::SettingsCard(const QString& title, char16_t icon, QList<QWidget*> tiles,
                           std::optional<SettingsScope> scope, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("SettingsCard"));
    setProperty("hmFrame", QStringLiteral("card"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 4);
    column->setSpacing(0);
    SubsectionHeaderOptions header;
    header.title = title;
    header.icon = icon;
    header.padding = QMargins(16, 16, 16, 8);
    header.iconSize = 20;
    if (scope) header.trailing = new SettingsScopeChip(*scope);
    column->addWidget(new SubsectionHeader(header, this));
    for (QWidget* tile : tiles) column->addWidget(tile);
}

}  // namespace hm
