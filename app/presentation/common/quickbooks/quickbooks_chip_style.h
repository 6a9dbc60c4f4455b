#pragma once

#include <QColor>

class QLabel;
class QWidget;

namespace hm {

// The QuickBooks chips share one look: the colour at 10 % behind, a 30 % border, rounded ends, and small
// medium-weight text in the colour.
void styleQuickbooksChip(QWidget* chip, const QColor& color);
void styleQuickbooksChipText(QLabel* label, const QColor& color);

}  // namespace hm
