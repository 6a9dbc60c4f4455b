#pragma once

#include <QWidget>
#include <functional>

namespace hm {

// The two row kinds of the preferences cards: one that opens a choice, and one with a switch (and, when
// given, a widget after its title such as a scope chip). Both mark the setting as the user's own.
QWidget* preferenceNavTile(char16_t icon, const QString& title, const QString& subtitle,
                           std::function<void()> onTap);
QWidget* preferenceSwitchTile(char16_t icon, const QString& title, const QString& subtitle, bool on,
                              bool enabled, std::function<void(bool)> onToggle,
                              QWidget* afterTitle = nullptr);

}  // namespace hm
