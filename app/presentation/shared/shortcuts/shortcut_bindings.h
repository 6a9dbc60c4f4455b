#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <map>

#include "presentation/shared/shortcuts/keyboard_shortcuts_service.h"

namespace hm {

// Binds a key table on a widget: each combination whose intent has an action runs it (also on key repeat);
// combinations without an action are left to the default key handling.
class ShortcutBindings : public QObject {
public:
    using Actions = std::map<ShortcutIntent, std::function<void()>>;

    ShortcutBindings(QWidget* owner, const ShortcutTable& table, Actions actions,
                     Qt::ShortcutContext context);
};

// The list keys around a list screen: new item, search, filters and refresh (also F5). A callback left out
// still takes its key, which then does nothing.
class ListShortcutsWrapper : public QObject {
public:
    struct Callbacks {
        std::function<void()> newItem{};
        std::function<void()> search{};
        std::function<void()> filters{};
        std::function<void()> refresh{};
    };
    ListShortcutsWrapper(QWidget* child, Callbacks callbacks);
};

// The form keys around a form screen: save (Ctrl+S) and save and close (Ctrl+Enter), from any field of the
// form. Escape is left alone: closing a form from the keyboard would throw away what was typed.
class FormShortcutsWrapper : public QObject {
public:
    struct Callbacks {
        std::function<void()> save{};
        std::function<void()> saveAndClose{};
    };
    FormShortcutsWrapper(QWidget* child, Callbacks callbacks);
};

}  // namespace hm
