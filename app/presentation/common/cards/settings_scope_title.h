#pragma once

#include <QWidget>

#include "presentation/common/cards/settings_scope_chip.h"

namespace hm {

// A settings page's title (it may shrink) followed by its scope chip.
class SettingsScopeTitle : public QWidget {
public:
    SettingsScopeTitle(const QString& title, SettingsScope scope, QWidget* parent = nullptr);
};

}  // namespace hm
