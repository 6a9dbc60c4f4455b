#pragma once

#include <QString>

#include "presentation/theme/text_styles.h"

class QLabel;
class QVBoxLayout;
class QWidget;

namespace hm {

// Adds to `outer` a scrolling page whose content stands in one centred column at most `maxWidth` wide, and
// returns the column's layout.
// A wrapping, centred text in one of the type roles.
QLabel* centredText(const QString& text, TextRole role, QWidget* parent);

QVBoxLayout* addCentredColumn(QVBoxLayout* outer, QWidget* owner, int maxWidth,
                              bool centreVertically = false);

}  // namespace hm
