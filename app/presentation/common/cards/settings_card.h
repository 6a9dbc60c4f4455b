#pragma once

#include <QFrame>
#include <QList>
#include <optional>

#include "presentation/common/cards/settings_scope_chip.h"

namespace hm {

// The tiles of one settings group under a header with the group's icon and, when given, its scope chip.
class SettingsCard : public QFrame {
public:
    SettingsCard(const QString& title, char16_t icon, QList<QWidget*> tiles,
                 std::optional<SettingsScope> scope = std::nullopt, QWidget* parent = nullptr);
};

}  // namespace hm
