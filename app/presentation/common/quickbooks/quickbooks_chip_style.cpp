#include "presentation/common/quickbooks/quickbooks_chip_style.h"

#include <QLabel>
#include <algorithm>

#include "presentation/theme/app_theme.h"
#include "presentation/theme/color_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {
void styleQuickbooksChip(QWidget* chip, const QColor& color) {
    // Qt draws square corners when the radius passes half the chip's height, so it stays at 9 at most.
    const int radius = std::min(9, qRound(12 * AppTheme::current().radius.scale));
    chip->setObjectName(chip->objectName().isEmpty() ? QStringLiteral("QuickbooksChip") : chip->objectName());
    chip->setAttribute(Qt::WA_StyledBackground, true);
    chip->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
                            .arg(chip->objectName(), colorToCssRgba(color, 0.10), colorToCssRgba(color, 0.30))
                            .arg(radius));
}

void styleQuickbooksChipText(QLabel* label, const QColor& color) {
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, TextRole::labelSmall, color, QFont::Medium);
}

}  // namespace hm
