#include "presentation/common/cards/subsection_header.h"

#include <QHBoxLayout>
#include <QLabel>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"

namespace hm {

SubsectionHeader::SubsectionHeader(SubsectionHeaderOptions o, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SubsectionHeader"));
    const QColor color = o.color.isValid() ? o.color : AppTheme::current().scheme.primary;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(o.padding.value_or(QMargins(0, 0, 0, 8)));
    row->setSpacing(8);
    if (o.icon) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("SubsectionHeaderIcon"));
        icon->setPixmap(glyphPixmap(o.icon, o.iconSize, color));
        row->addWidget(icon);
    }
    auto* title = new QLabel(o.title, this);
    title->setObjectName(QStringLiteral("SubsectionHeaderTitle"));
    if (o.textRole)
        styleLabel(title, *o.textRole);
    else
        styleLabel(title, TextRole::titleSmall, color, 600);
    row->addWidget(title, 1);
    if (o.trailing) row->addWidget(o.trailing);
}

}  // namespace hm
