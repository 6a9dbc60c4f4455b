#include "presentation/common/actions/primary_action_row.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"

namespace hm {

PrimaryActionRow::PrimaryActionRow(QWidget* primary, QList<FurtherAction> actions, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("PrimaryActionRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (!primary && actions.isEmpty()) {
        hide();
        return;
    }
    if (primary)
        row->addWidget(primary, 1);
    else
        row->addStretch(1);
    if (actions.isEmpty()) return;
    more_ = new QToolButton(this);
    more_->setObjectName(QStringLiteral("PrimaryActionMore"));
    more_->setIcon(glyphIcon(Glyph::moreHoriz, 24, AppTheme::current().scheme.onSurface));
    more_->setIconSize(QSize(24, 24));
    more_->setToolTip(uiText(&AppLocalizations::more, "More"));
    more_->setMinimumSize(56, 56);
    more_->setPopupMode(QToolButton::InstantPopup);
    more_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    auto* menu = new QMenu(more_);
    for (const FurtherAction& action : actions) {
        auto* item = action.destructive ? AppPopupMenuItem::destructive(action.icon, action.label, {}, menu)
                                        : new AppPopupMenuItem(action.icon, action.label, {}, menu);
        connect(item, &QAction::triggered, this, [run = action.run] {
            if (run) run();
        });
        menu->addAction(item);
    }
    more_->setMenu(menu);
    row->addWidget(more_);
}

}  // namespace hm
