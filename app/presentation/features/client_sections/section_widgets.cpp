#include "presentation/features/client_sections/section_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ClickableFrame::ClickableFrame(std::function<void()> onClick, QWidget* parent)
    : QFrame(parent), onClick_(std::move(onClick)) {
    setCursor(Qt::PointingHandCursor);
}

void ClickableFrame::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick_)
        onClick_();
}

QToolButton* headerIconButton(char16_t icon, const QString& tooltip, std::function<void()> onPressed,
                              QWidget* parent, int size) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(icon, size, AppTheme::current().scheme.onSurface));
    button->setIconSize(QSize(size, size));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QToolButton::clicked, button, [onPressed = std::move(onPressed)] {
        if (onPressed) onPressed();
    });
    return button;
}

QString cssRgba(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF());
}

QLabel* glyphLabel(char16_t icon, int size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(glyphPixmap(icon, size, color));
    label->setFixedSize(size, size);
    return label;
}

QWidget* centeredErrorLine(const QString& text, const QString& objectName, QWidget* parent) {
    const QColor error = AppTheme::current().scheme.error;
    auto* holder = new QWidget(parent);
    holder->setObjectName(objectName);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 12, 0, 12);
    row->addStretch(1);
    row->addWidget(glyphLabel(Glyph::errorOutline, 20, error, holder));
    auto* label = new QLabel(text, holder);
    styleLabel(label, TextRole::bodyMedium, error);
    row->addWidget(label);
    row->addStretch(1);
    return holder;
}

QWidget* centeredLoader(QWidget* parent, int size) {
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 12, 0, 12);
    row->addStretch(1);
    row->addWidget(new AppLoader(size, {}, QString(), holder));
    row->addStretch(1);
    return holder;
}

QWidget* tintedIconSquare(char16_t icon, const QColor& color, QWidget* parent, int side, double tint) {
    auto* square = new QLabel(parent);
    square->setObjectName(QStringLiteral("TintedIconSquare"));
    square->setFixedSize(side, side);
    square->setAlignment(Qt::AlignCenter);
    square->setStyleSheet(QStringLiteral("#TintedIconSquare { background: %1; border-radius: %2px; }")
                              .arg(cssRgba(color, tint))
                              .arg(int(8 * AppTheme::current().radius.scale)));
    square->setPixmap(glyphPixmap(icon, side / 2 + 2, color));
    return square;
}

QToolButton* textButton(const QString& text, std::function<void()> onPressed, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-weight: 600; padding: 4px 8px; }")
                              .arg(AppTheme::current().scheme.primary.name()));
    QObject::connect(button, &QToolButton::clicked, button, [onPressed = std::move(onPressed)] {
        if (onPressed) onPressed();
    });
    return button;
}

QMenu* recordMenu(const QList<RecordMenuEntry>& entries, std::function<void(const QString&)> onChosen,
                  QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const RecordMenuEntry& entry : entries) {
        AppPopupMenuItem* item =
            entry.destructive ? AppPopupMenuItem::destructive(entry.icon, entry.label, entry.value, menu)
                              : new AppPopupMenuItem(entry.icon, entry.label, entry.value, menu);
        menu->addAction(item);
    }
    QObject::connect(menu, &QMenu::triggered, menu, [onChosen = std::move(onChosen)](QAction* action) {
        if (onChosen) onChosen(action->data().toString());
    });
    return menu;
}

QToolButton* recordMenuButton(std::function<QList<RecordMenuEntry>()> entries,
                              std::function<void(const QString&)> onChosen, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("RecordMenuButton"));
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(Glyph::moreHoriz, 20, AppTheme::current().scheme.onSurfaceVariant));
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QToolButton::clicked, button, [button, entries, onChosen] {
        QMenu* menu = recordMenu(entries(), onChosen, button);
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    return button;
}

}  // namespace hm
