#include "presentation/common/table/bulk_action_bar.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

BulkActionBar::BulkActionBar(const QString& selectionLabel, QList<QWidget*> actions, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("BulkActionBar"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    setStyleSheet(QStringLiteral("QFrame#BulkActionBar { background: %1; }").arg(scheme.surface.name()));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 26));
    shadow->setOffset(0, -2);
    shadow->setBlurRadius(8);
    setGraphicsEffect(shadow);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    pill_ = new QLabel(selectionLabel, this);
    pill_->setObjectName(QStringLiteral("BulkSelectionLabel"));
    styleLabel(pill_, TextRole::labelLarge, scheme.onPrimaryContainer, 600);
    pill_->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px; padding: 6px 12px;")
                             .arg(scheme.primaryContainer.name())
                             .arg(scaledRadius(this, 8)));
    row->addWidget(pill_);
    row->addStretch(1);
    for (QWidget* action : actions) {
        action->setParent(this);
        row->addWidget(action);
    }
}

void BulkActionBar::setSelectionLabel(const QString& label) {
    pill_->setText(label);
}

BulkActionMenu::BulkActionMenu(const QString& label, QList<BulkMenuEntry> entries,
                               std::function<void(const QString&)> onSelected, QWidget* parent)
    : QToolButton(parent) {
    setObjectName(QStringLiteral("BulkActionMenu"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    setProperty("hmVariant", QStringLiteral("chip"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIcon(glyphIcon(Glyph::moreHoriz, 18, scheme.onSurface));
    setText(label);
    setToolTip(label);
    setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(this);
    for (const BulkMenuEntry& entry : entries) {
        const QColor color = entry.destructive ? scheme.error : scheme.onSurface;
        QAction* action = entry.icon ? menu->addAction(glyphIcon(entry.icon, 20, color), entry.label)
                                     : menu->addAction(entry.label);
        action->setData(entry.value);
        connect(action, &QAction::triggered, this, [onSelected, value = entry.value] {
            if (onSelected) onSelected(value);
        });
    }
    setMenu(menu);
}

}  // namespace hm
