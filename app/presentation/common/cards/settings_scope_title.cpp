#include "presentation/common/cards/settings_scope_title.h"

#include <QHBoxLayout>

#include "presentation/common/controls/elided_label.h"
#include "presentation/theme/text_styles.h"

namespace hm {

SettingsScopeTitle::SettingsScopeTitle(const QString& title, SettingsScope scope, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("SettingsScopeTitle"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* label = new ElidedLabel(title, this);
    styleLabel(label, TextRole::titleLarge);
    row->addWidget(label, 0);
    row->addWidget(new SettingsScopeChip(scope, this));
    row->addStretch(1);
}

}  // namespace hm
