#include "presentation/shared/shortcuts/keyboard_shortcuts_service.h"

#include <utility>

#include "l10n/app_localizations.h"

namespace hm {
namespace {

using I = ShortcutIntent;

QString ctrl(const char* key) {
    return PlatformModifiers::formatShortcut(QString::fromLatin1(key));
}

QString ctrlShift(const char* key) {
    return PlatformModifiers::formatShortcut(QString::fromLatin1(key), true);
}

const QList<QPair<QString, QString>>& displayTable() {
    static const QList<QPair<QString, QString>> table = {
        {"globalSearch", ctrl("K")},
        {"home", ctrl("1")},
        {"dashboard", ctrl("2")},
        {"messages", ctrl("3")},
        {"settings", ctrl("4")},
        {"help", ctrl("/")},
        {"newItem", ctrl("N")},
        {"search", ctrl("F")},
        {"filters", ctrlShift("F")},
        {"refresh", ctrl("R")},
        {"save", ctrl("S")},
        {"submitAndClose", ctrl("Enter")},
        {"cancel", "Esc"},
        {"select", "V"},
        {"rectangle", "R"},
        {"lShape", "L"},
        {"uShape", "U"},
        {"text", "T"},
        {"sink", "S"},
        {"cooktop", "C"},
        {"pan", "H"},
        {"undo", ctrl("Z")},
        {"redo", ctrlShift("Z")},
        {"delete", "Del"},
        {"duplicate", ctrl("D")},
        {"rotate", ctrlShift("R")},
        {"zoomIn", "+"},
        {"zoomOut", "-"},
        {"fitToScreen", "0"},
        {"toggleGrid", "G"},
        {"toggleDimensions", "D"},
        {"toggleSnap", ctrl("'")},
    };
    return table;
}

ShortcutInfo row(QString label, const char* id) {
    return {std::move(label), KeyboardShortcutsService::getShortcutDisplay(QString::fromLatin1(id))};
}

}  // namespace

QKeySequence PlatformModifiers::withPrimaryModifier(Qt::Key key) {
    return QKeySequence(QKeyCombination(Qt::ControlModifier, key));
}

QKeySequence PlatformModifiers::withShiftAndPrimaryModifier() {
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F));
}

QString PlatformModifiers::formatShortcut(const QString& key, bool withShift) {
    QStringList parts{QStringLiteral("Ctrl")};
    if (withShift) parts << QStringLiteral("Shift");
    parts << key;
    return parts.join(QLatin1Char('+'));
}

ShortcutTable KeyboardShortcutsService::globalShortcuts() {
    return {
        {PlatformModifiers::withPrimaryModifier(Qt::Key_K), I::globalSearch},
        {PlatformModifiers::withPrimaryModifier(Qt::Key_1), I::navigateHome},
        {PlatformModifiers::withPrimaryModifier(Qt::Key_2), I::navigateDashboard},
        {PlatformModifiers::withPrimaryModifier(Qt::Key_3), I::navigateMessages},
        {PlatformModifiers::withPrimaryModifier(Qt::Key_4), I::navigateSettings},
        {PlatformModifiers::withPrimaryModifier(Qt::Key_Slash), I::showShortcutsHelp},
        {QKeySequence(Qt::Key_Escape), I::cancel},
    };
}

ShortcutTable KeyboardShortcutsService::listShortcuts() {
    return {
        {PlatformModifiers::withPrimaryModifier(Qt::Key_N), I::newItem},
        {PlatformModifiers::withPrimaryModifier(Qt::Key_F), I::search},
        {PlatformModifiers::withShiftAndPrimaryModifier(), I::filters},
        {PlatformModifiers::withPrimaryModifier(Qt::Key_R), I::refresh},
        {QKeySequence(Qt::Key_F5), I::refresh},
    };
}

ShortcutTable KeyboardShortcutsService::formShortcuts() {
    return {
        {PlatformModifiers::withPrimaryModifier(Qt::Key_S), I::save},
        {PlatformModifiers::withPrimaryModifier(Qt::Key_Return), I::submitAndClose},
        {PlatformModifiers::withPrimaryModifier(Qt::Key_Enter), I::submitAndClose},
    };
}

QString KeyboardShortcutsService::getShortcutDisplay(const QString& id) {
    for (const auto& [key, display] : displayTable()) {
        if (key == id) return display;
    }
    return {};
}

ShortcutCatalogue KeyboardShortcutsService::allShortcutsByCategory(const AppLocalizations& t) {
    return {
        {t.shortcutsCategoryGlobalNavigation(),
         {row(t.globalSearch(), "globalSearch"), row(t.home(), "home"), row(t.dashboard(), "dashboard"),
          row(t.notifGroupMessages(), "messages"), row(t.settings(), "settings"),
          row(t.shortcutsHelp(), "help")}},
        {t.shortcutsCategoryLists(),
         {row(t.newLabel(), "newItem"), row(t.search(), "search"), row(t.advancedFilters(), "filters"),
          row(t.refresh(), "refresh")}},
        {t.shortcutsCategoryForms(), {row(t.save(), "save"), row(t.saveAndClose(), "submitAndClose")}},
        {t.drawingTool(),
         {row(t.select(), "select"), row(t.rectangle(), "rectangle"), row(t.lShape(), "lShape"),
          row(t.uShape(), "uShape"), row(t.text(), "text"), row(t.sink(), "sink"),
          row(t.cooktop(), "cooktop"), row(t.panCanvas(), "pan")}},
        {t.shortcutsCategoryDrawingEditing(),
         {row(t.undo(), "undo"), row(t.redo(), "redo"), row(t.delete_(), "delete"),
          row(t.duplicate(), "duplicate"), row(t.rotate90(), "rotate")}},
        {t.shortcutsCategoryDrawingView(),
         {row(t.zoomIn(), "zoomIn"), row(t.zoomOut(), "zoomOut"), row(t.fitToScreen(), "fitToScreen"),
          row(t.toggleGrid(), "toggleGrid"), row(t.toggleDimensions(), "toggleDimensions"),
          row(t.toggleSnapToGrid(), "toggleSnap")}},
    };
}

}  // namespace hm
