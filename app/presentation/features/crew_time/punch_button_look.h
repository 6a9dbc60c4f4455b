#pragma once

#include <QColor>

class QAbstractButton;
class QLabel;
class QWidget;

namespace hm {

// The punch buttons' two looks: filled in the state colour with white text, or outlined (text and a 1-pixel
// border in the colour); disabled buttons fade.
void stylePunchButton(QAbstractButton* button, const QColor& color, bool filled);

// The round state badge of the clock's cards and prompts: a circle of `diameter` in the colour at 15 %
// holding the glyph at half that size in the colour.
QLabel* tintedGlyphCircle(char16_t glyph, const QColor& color, int diameter, QWidget* parent);

}  // namespace hm
