#pragma once

#include <QKeySequence>
#include <QList>
#include <QPair>
#include <QString>

namespace hm {

class AppLocalizations;

// What a key combination asks for; the view that binds a table gives each intent its action.
enum class ShortcutIntent {
    globalSearch,
    navigateHome,
    navigateDashboard,
    navigateMessages,
    navigateSettings,
    showShortcutsHelp,
    cancel,
    newItem,
    search,
    filters,
    refresh,
    save,
    submitAndClose,
};

using ShortcutTable = QList<QPair<QKeySequence, ShortcutIntent>>;

// Key combinations on the primary modifier, which is Ctrl on every platform.
class PlatformModifiers {
public:
    static QKeySequence withPrimaryModifier(Qt::Key key);
    static QKeySequence withShiftAndPrimaryModifier();
    static QString formatShortcut(const QString& key, bool withShift = false);
};

// One row of the shortcut help.
struct ShortcutInfo {
    QString label;
    QString keys;
    bool operator==(const ShortcutInfo&) const = default;
};

using ShortcutCatalogue = QList<QPair<QString, QList<ShortcutInfo>>>;

// The application's key tables and the catalogue the help dialog shows. The tables are built on each call.
class KeyboardShortcutsService {
public:
    static ShortcutTable globalShortcuts();
    static ShortcutTable listShortcuts();
    static ShortcutTable formShortcuts();
    // The display text of a shortcut identifier ("globalSearch", "save", ...); empty for an unknown one.
    static QString getShortcutDisplay(const QString& id);
    // Category title to rows, in display order, in the language of `texts`.
    static ShortcutCatalogue allShortcutsByCategory(const AppLocalizations& texts);
};

}  // namespace hm
