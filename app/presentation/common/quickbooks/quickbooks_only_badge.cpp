#include "presentation/common/quickbooks/quickbooks_only_badge.h"

#include <QHBoxLayout>
#include <QLabel>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/quickbooks/quickbooks_chip_style.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

QuickBooksOnlyBadge::QuickBooksOnlyBadge(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("QuickBooksOnlyBadge"));
    const QColor green = QColor::fromRgba(0xFF2CA01C);
    setToolTip(uiTexts().quickbooksOnlyTooltip());
    styleQuickbooksChip(this, green);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 3, 8, 3);
    row->setSpacing(4);
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(0xe2bd /* cloud */, 14, green));
    auto* label = new QLabel(QStringLiteral("QuickBooks"), this);
    styleQuickbooksChipText(label, green);
    row->addWidget(icon);
    row->addWidget(label);
}

}  // namespace hm
