#include "presentation/shared/shortcuts/shortcuts_help_dialog.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/dialog_header.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/shared/shortcuts/keyboard_shortcuts_service.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString rgb(const QColor& colour) {
    return colour.name(QColor::HexArgb);
}

QWidget* chip(const ShortcutInfo& info, const HmColors& colours) {
    const int radius = qRound(AppTheme::current().largeRadius() * 2);
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("ShortcutChip"));
    frame->setStyleSheet(QStringLiteral("QFrame#ShortcutChip { background: %1; border: 1px solid %2; "
                                        "border-radius: %3px; }")
                             .arg(rgb(colours[u"surface"]), rgb(colours[u"line"]))
                             .arg(radius));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(10, 6, 8, 6);
    row->setSpacing(8);
    auto* label = new QLabel(info.label);
    styleLabel(label, TextRole::bodyMedium);
    label->setTextFormat(Qt::PlainText);
    auto* keys = new QLabel(info.keys);
    keys->setTextFormat(Qt::PlainText);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(9);
    keys->setFont(mono);
    keys->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3; "
                                       "border-radius: 4px; padding: 2px 6px; }")
                            .arg(rgb(colours[u"ground"]), rgb(colours[u"ink"]), rgb(colours[u"line"])));
    row->addWidget(label);
    row->addWidget(keys);
    return frame;
}

QWidget* category(const QString& title, const QList<ShortcutInfo>& rows, const HmColors& colours) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* heading = new QLabel(title);
    heading->setTextFormat(Qt::PlainText);
    styleLabel(heading, TextRole::titleSmall, {}, 700);
    column->addWidget(heading);
    auto* chips = new QWidget;
    auto* wrap = new WrapLayout(chips, 8, 8);
    wrap->setContentsMargins(0, 0, 0, 0);
    for (const ShortcutInfo& info : rows) wrap->addWidget(chip(info, colours));
    column->addWidget(chips);
    return box;
}

}  // namespace

ShortcutsHelpDialog::ShortcutsHelpDialog(QWidget* parent) : QDialog(parent) {
    const AppLocalizations& texts = AppLocalizations::of();
    const HmColors& colours = hmColors(parent);
    setObjectName(QStringLiteral("ShortcutsHelpDialog"));
    setWindowTitle(texts.keyboardShortcutsTitle());
    setMaximumSize(kMaxSize, kMaxSize);
    resize(kMaxSize, kMaxSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    DialogHeaderOptions header;
    header.plain = false;
    header.icon = Glyph::keyboard;
    header.title = texts.keyboardShortcutsTitle();
    header.subtitle = QStringLiteral("Windows/Linux");
    header.onClose = [this] { reject(); };
    layout->addWidget(new DialogHeader(header, this));

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(20);
    for (const auto& [title, rows] : KeyboardShortcutsService::allShortcutsByCategory(texts))
        column->addWidget(category(title, rows, colours));
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);

    auto* footer =
        new QLabel(texts.pressShortcutToOpenHelp(PlatformModifiers::formatShortcut(QStringLiteral("/"))));
    footer->setTextFormat(Qt::PlainText);
    styleLabel(footer, TextRole::bodySmall, colours[u"muted"]);
    footer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footer->setContentsMargins(20, 10, 20, 12);
    layout->addWidget(footer);
}

void showShortcutsHelpDialog(QWidget* context) {
    auto* dialog = new ShortcutsHelpDialog(context ? context->window() : nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    dialog->open();
}

}  // namespace hm
