#pragma once

#include <QColor>

#include "presentation/theme/text_styles.h"

class QLabel;
class QString;
class QWidget;

namespace hm {

// A line of a record's row in a picker: plain text in a text style and colour, free to shrink (the row
// elides it) instead of widening the sheet.
QLabel* tileLabel(const QString& text, TextRole role, const QColor& color, QWidget* parent, int weight = 0);

}  // namespace hm
