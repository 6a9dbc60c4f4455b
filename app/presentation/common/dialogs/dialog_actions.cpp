#include "presentation/common/dialogs/dialog_actions.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

QString moreText() {
    return QStringLiteral("More");
}

QPushButton* buttonFor(const DialogAction& action, bool narrow, QWidget* parent) {
    auto* button = new QPushButton(parent);
    const ColorScheme& scheme = AppTheme::current().scheme;
    QString variant;
    QColor iconColor;
    if (action.primary) {
        variant = action.destructive ? QStringLiteral("filledDanger") : QStringLiteral("filled");
        iconColor = action.destructive ? scheme.onError : scheme.onPrimary;
    } else if (narrow) {
        variant = action.destructive ? QStringLiteral("textDanger") : QStringLiteral("text");
        iconColor = action.destructive ? scheme.error : scheme.onSurface;
    } else {
        variant = action.destructive ? QStringLiteral("outlinedDanger") : QStringLiteral("outlined");
        iconColor = action.destructive ? scheme.error : scheme.onSurface;
    }
    button->setProperty("hmVariant", variant);
    if (action.primary && narrow) button->setStyleSheet(QStringLiteral("padding: 0 12px;"));
    if (action.primary && action.busy) {
        auto* row = new QHBoxLayout(button);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new AppLoader(20, scheme.onPrimary, QString(), button), 0, Qt::AlignCenter);
        button->setAccessibleName(action.label);
        button->setMinimumWidth(96);
        button->setEnabled(false);
        return button;
    }
    button->setText(action.label);
    if (action.icon) button->setIcon(glyphIcon(action.icon, 18, iconColor));
    button->setEnabled(action.enabled);
    if (action.onPressed) QObject::connect(button, &QPushButton::clicked, button, action.onPressed);
    return button;
}

}  // namespace

DialogActions::DialogActions(QList<DialogAction> actions, int windowWidth, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("DialogActions"));
    const bool narrow = isNarrow(windowWidth);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(narrow ? 8 : 16);
    row->addStretch(1);
    QList<int> shown;
    for (int i = 0; i < actions.size(); ++i) shown << i;
    if (narrow && actions.size() > 2) {
        shown = {0, static_cast<int>(actions.size()) - 1};
        for (int i = 1; i < actions.size() - 1; ++i) folded_ << i;
        auto* more = new QToolButton(this);
        more->setObjectName(QStringLiteral("DialogActionsMore"));
        more->setIcon(glyphIcon(Glyph::moreHoriz, 20, AppTheme::current().scheme.onSurface));
        more->setToolTip(moreText());
        more->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(more);
        for (int index : folded_) {
            const DialogAction& action = actions[index];
            QAction* entry =
                action.icon
                    ? menu->addAction(glyphIcon(action.icon, 20, AppTheme::current().scheme.onSurface),
                                      action.label)
                    : menu->addAction(action.label);
            entry->setEnabled(action.enabled);
            if (action.onPressed) connect(entry, &QAction::triggered, this, action.onPressed);
        }
        more->setMenu(menu);
        row->addWidget(more);
    }
    for (int index : shown) row->addWidget(buttonFor(actions[index], narrow, this));
}

}  // namespace hm
