#include "presentation/theme/theme_style_sheet.h"

#include <QStringList>

#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

QString px(double value) {
    return QString::number(value, 'f', 1) + QStringLiteral("px");
}

}  // namespace

QString buildStyleSheet(const ThemeData& theme) {
    const HmColors& t = theme.isDark() ? HmColors::dark() : HmColors::light();
    auto c = [&](const char16_t* token) { return AppColors::css(t[token]); };
    const ColorScheme& s = theme.scheme;
    const QString small = px(theme.smallRadius());
    const QString large = px(theme.largeRadius());
    const QString buttonPad = px(24 * theme.paddingScale);
    const QString inputPad = px(16 * theme.paddingScale);
    const QString focus = c(u"focus");
    const QString nearBlack = AppColors::css(QColor::fromRgba(HmFixed::kNearBlack));
    const QString white = AppColors::css(QColor::fromRgba(HmFixed::kWhite));

    QStringList css;
    css << QStringLiteral("QWidget { color: %1; }").arg(c(u"ink"))
        << QStringLiteral("QLabel { background: transparent; }")
        << QStringLiteral("QLabel[hmTone=\"ink\"] { color: %1; }").arg(c(u"ink"))
        << QStringLiteral("QLabel[hmTone=\"muted\"] { color: %1; }").arg(c(u"muted"))
        << QStringLiteral("QLabel[hmTone=\"danger\"] { color: %1; }").arg(AppColors::css(s.error))
        << QStringLiteral("QMainWindow, QDialog { background: %1; }").arg(c(u"surface"))
        // Buttons: elevated and filled share the primary fill; a focused control gets the 3-pixel ring.
        << QStringLiteral(
               "QPushButton { background: %1; color: %2; border: 3px solid transparent; border-radius: %3;"
               " padding: 0 %4; min-height: 50px; min-width: 58px; font-size: 16px; font-weight: 700; }")
               .arg(c(u"primary"), c(u"on-primary"), small, buttonPad)
        << QStringLiteral("QPushButton:hover { background: %1; }").arg(c(u"primary-press"))
        << QStringLiteral("QPushButton:pressed { background: %1; }").arg(c(u"primary-press"))
        << QStringLiteral("QPushButton:focus { border-color: %1; }").arg(focus)
        << QStringLiteral("QPushButton:disabled { background: %1; color: %2; }")
               .arg(c(u"surface-2"), c(u"muted"))
        << QStringLiteral("QPushButton[hmVariant=\"filledDanger\"] { background: %1; color: %2; }")
               .arg(AppColors::css(s.error), AppColors::css(s.onError))
        << QStringLiteral("QPushButton[hmVariant=\"filledDanger\"]:hover { background: %1; }")
               .arg(AppColors::css(s.error.darker(112)))
        << QStringLiteral(
               "QPushButton[hmVariant=\"outlined\"], QPushButton[hmVariant=\"outlinedDanger\"] {"
               " background: transparent; color: %1; border: 2px solid %1; }")
               .arg(c(u"ink"))
        << QStringLiteral("QPushButton[hmVariant=\"outlinedDanger\"] { color: %1; border-color: %1; }")
               .arg(AppColors::css(s.error))
        << QStringLiteral(
               "QPushButton[hmVariant=\"outlined\"]:hover, QPushButton[hmVariant=\"outlinedDanger\"]:hover,"
               " QPushButton[hmVariant=\"text\"]:hover, QPushButton[hmVariant=\"textDanger\"]:hover,"
               " QPushButton[hmVariant=\"icon\"]:hover, QToolButton:hover { background: %1; }")
               .arg(AppColors::css(theme.hoverOverlay))
        << QStringLiteral(
               "QPushButton[hmVariant=\"outlined\"]:focus, QPushButton[hmVariant=\"outlinedDanger\"]:focus {"
               " border: 3px solid %1; }")
               .arg(focus)
        << QStringLiteral(
               "QPushButton[hmVariant=\"outlined\"]:disabled, "
               "QPushButton[hmVariant=\"outlinedDanger\"]:disabled"
               " { color: %1; border-color: %2; background: transparent; }")
               .arg(c(u"muted"), c(u"line"))
        << QStringLiteral(
               "QPushButton[hmVariant=\"text\"], QPushButton[hmVariant=\"textDanger\"] { background: "
               "transparent;"
               " color: %1; padding: 0 12px; min-height: 42px; min-width: 42px; }")
               .arg(c(u"ink"))
        << QStringLiteral("QPushButton[hmVariant=\"textDanger\"] { color: %1; }").arg(AppColors::css(s.error))
        << QStringLiteral(
               "QPushButton[hmVariant=\"text\"]:disabled, QPushButton[hmVariant=\"textDanger\"]:disabled {"
               " color: %1; background: transparent; }")
               .arg(c(u"muted"))
        << QStringLiteral(
               "QPushButton[hmVariant=\"icon\"], QToolButton { background: transparent; color: %1;"
               " border: 3px solid transparent; border-radius: %2; padding: 0; min-height: 42px;"
               " min-width: 42px; }")
               .arg(c(u"ink"), small)
        << QStringLiteral("QPushButton[hmVariant=\"icon\"]:focus, QToolButton:focus { border-color: %1; }")
               .arg(focus)
        // A field's own icons (leading action, clear button) are laid out by the field at their icon's size;
        // the tool-button minimums above would push them down and clip them.
        << QStringLiteral("QLineEdit QToolButton { border: none; padding: 0; min-height: 0; min-width: 0; }")
        << QStringLiteral(
               "QPushButton[hmVariant=\"chip\"], QToolButton[hmVariant=\"chip\"] { background: %1; color: %2;"
               " border: 1px solid %3; border-radius: %4; padding: 4px 8px; min-height: 24px; min-width: 0;"
               " font-size: 14px; font-weight: 600; }")
               .arg(c(u"surface"), c(u"ink"), c(u"line"), small)
        << QStringLiteral(
               "QToolTip { background: %1; color: %2; border: none; border-radius: %3; padding: 4px 8px;"
               " font-size: 14px; }")
               .arg(theme.isDark() ? white : nearBlack, theme.isDark() ? nearBlack : white, small)
        // Inputs: filled with surface, a 2-pixel muted outline that turns 3-pixel ink on focus.
        << QStringLiteral(
               "QLineEdit, QPlainTextEdit, QTextEdit, QSpinBox, QDoubleSpinBox, QComboBox { background: %1;"
               " color: %2; border: 2px solid %3; border-radius: %4; padding: 6px %5; font-size: 16px;"
               " selection-background-color: %6; selection-color: %2; }")
               .arg(c(u"surface"), c(u"ink"), c(u"muted"), small, inputPad,
                    AppColors::css(AppColors::withAlpha(t[u"signal"], 0.28)))
        << QStringLiteral(
               "QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QSpinBox:focus, QComboBox:focus {"
               " border: 3px solid %1; }")
               .arg(c(u"ink"))
        << QStringLiteral("QLineEdit:disabled, QComboBox:disabled { border-color: %1; color: %2; }")
               .arg(c(u"line"), c(u"muted"))
        << QStringLiteral("QLineEdit[hmError=\"true\"] { border-color: %1; }").arg(AppColors::css(s.error))
        << QStringLiteral("QComboBox QAbstractItemView { background: %1; border: 1px solid %2; }")
               .arg(c(u"surface"), c(u"line"))
        // Menus, tables, tabs, progress and check boxes.
        << QStringLiteral(
               "QMenu { background: %1; border: 1px solid %2; border-radius: %3; padding: 4px 0; font-size: "
               "16px; }")
               .arg(c(u"surface"), c(u"line"), small)
        << QStringLiteral("QMenu::item { padding: 8px 20px 8px 12px; min-height: 24px; color: %1; }")
               .arg(c(u"ink"))
        << QStringLiteral("QMenu::item:selected { background: %1; }").arg(AppColors::css(theme.hoverOverlay))
        << QStringLiteral("QMenu::item:disabled { color: %1; }").arg(c(u"muted"))
        << QStringLiteral("QMenu::separator { height: 1px; background: %1; }").arg(c(u"line"))
        << QStringLiteral(
               "QTableView { background: %1; border: none; gridline-color: transparent; color: %2;"
               " selection-background-color: transparent; selection-color: %2; outline: 0; font-size: 14px; "
               "}")
               .arg(c(u"surface"), c(u"ink"))
        << QStringLiteral(
               "QHeaderView::section { background: %1; color: %2; border: none; padding: 6px 8px;"
               " font-size: 14px; font-weight: 600; }")
               .arg(c(u"surface"), c(u"ink"))
        << QStringLiteral(
               "QTabBar::tab { background: transparent; color: %1; padding: 10px 16px; font-size: 14px;"
               " font-weight: 600; border-bottom: 2px solid %2; }")
               .arg(c(u"muted"), c(u"line"))
        << QStringLiteral("QTabBar::tab:selected { color: %1; border-bottom: 3px solid %1; }").arg(c(u"ink"))
        << QStringLiteral(
               "QProgressBar { background: %1; border: none; border-radius: 2px; max-height: 4px;"
               " min-height: 4px; color: transparent; }")
               .arg(c(u"line"))
        << QStringLiteral("QProgressBar::chunk { background: %1; border-radius: 2px; }").arg(c(u"signal"))
        << QStringLiteral("QCheckBox { spacing: 8px; background: transparent; }")
        << QStringLiteral(
               "QCheckBox::indicator { width: 16px; height: 16px; border: 2px solid %1;"
               " border-radius: %2; background: %3; }")
               .arg(c(u"ink"), small, c(u"surface"))
        << QStringLiteral(
               "QCheckBox::indicator:checked, QCheckBox::indicator:indeterminate { background: %1;"
               " border-color: %1; }")
               .arg(c(u"primary"))
        << QStringLiteral("QCheckBox::indicator:disabled { border-color: %1; background: %2; }")
               .arg(c(u"line"), c(u"surface-2"))
        << QStringLiteral("QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }")
        << QStringLiteral("QScrollBar:horizontal { background: transparent; height: 10px; margin: 0; }")
        << QStringLiteral(
               "QScrollBar::handle { background: %1; border-radius: 4px; min-height: 32px; min-width: 32px;"
               " margin: 2px; }")
               .arg(c(u"line"))
        << QStringLiteral("QScrollBar::handle:hover { background: %1; }").arg(c(u"muted"))
        << QStringLiteral("QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }")
        << QStringLiteral("QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }")
        << QStringLiteral("QScrollArea { background: transparent; border: none; }")
        << QStringLiteral(
               "QFrame[hmFrame=\"divider\"] { background: %1; border: none; max-height: 1px; min-height: "
               "1px; }")
               .arg(c(u"line"))
        << QStringLiteral(
               "QFrame[hmFrame=\"card\"] { background: %1; border: 1px solid %2; border-radius: %3; }")
               .arg(c(u"surface"), c(u"line"), small)
        << QStringLiteral(
               "QFrame[hmFrame=\"panel\"] { background: %1; border: 1px solid %2; border-radius: %3; }")
               .arg(c(u"surface"), c(u"line"), px(16 * theme.radius.scale));
    // A styled indicator loses Qt's own check mark, so the mark is an image in the on-primary colour.
    const QString mark = theme.isDark() ? QStringLiteral("dark") : QStringLiteral("light");
    css << QStringLiteral("QCheckBox::indicator:checked { image: url(:/hm/theme/check_%1.svg); }").arg(mark)
        << QStringLiteral("QCheckBox::indicator:indeterminate { image: url(:/hm/theme/dash_%1.svg); }")
               .arg(mark);
    return css.join(QLatin1Char('\n'));
}

}  // namespace hm
