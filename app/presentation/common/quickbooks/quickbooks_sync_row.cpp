#include "presentation/common/quickbooks/quickbooks_sync_row.h"

#include <QHBoxLayout>
#include <QLabel>

#include "presentation/common/controls/elided_label.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/quickbooks/quickbooks_chip_style.h"
#include "presentation/common/quickbooks/quickbooks_sync_badge.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

QuickBooksSyncRow::QuickBooksSyncRow(std::optional<QString> syncStatus, std::optional<QDateTime> lastSyncedAt,
                                     bool isSyncing, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("QuickBooksSyncRow"));
    const ThemeData& theme = AppTheme::current();
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#QuickBooksSyncRow { background: %1; border-radius: %2px; }")
                      .arg(theme.scheme.surfaceContainerHighest.name())
                      .arg(qRound(8 * theme.radius.scale)));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    if (isSyncing) {
        auto* chip = new QFrame(this);
        chip->setObjectName(QStringLiteral("QuickBooksSyncingChip"));
        styleQuickbooksChip(chip, theme.scheme.primary);
        auto* inside = new QHBoxLayout(chip);
        inside->setContentsMargins(8, 3, 8, 3);
        inside->setSpacing(6);
        inside->addWidget(new AppLoader(12, theme.scheme.primary, QString(), chip));
        auto* text = new QLabel(uiTexts().syncing(), chip);
        styleQuickbooksChipText(text, theme.scheme.primary);
        inside->addWidget(text);
        row->addWidget(chip);
        row->addStretch(1);
        return;
    }
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(0xe2c2 /* cloud_queue */, 14, theme.scheme.onSurfaceVariant));
    row->addWidget(icon);
    auto* title = new ElidedLabel(uiTexts().quickbooksSyncStatus(), this);
    styleLabel(title, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
    row->addWidget(title, 1);
    row->addWidget(
        new QuickbooksSyncBadge(std::move(syncStatus), std::move(lastSyncedAt), true, false, this));
}

}  // namespace hm
