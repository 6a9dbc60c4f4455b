#pragma once

#include <QColor>
#include <QList>

#include "presentation/common/forms/tappable_row.h"
#include "presentation/theme/text_styles.h"

namespace hm {

// One line of an IconTextRow; empty lines are left out.
struct IconTextLine {
    QString text;
    TextRole role = TextRole::bodyLarge;
    QColor color{};  // the text colour of the role when invalid
    int weight = 0;
};

// A tappable choice of a sheet or picker: a muted icon at the left and a column of plain-text lines.
class IconTextRow : public TappableRow {
public:
    IconTextRow(char16_t icon, const QList<IconTextLine>& lines, int sideMargin, QWidget* parent = nullptr);
};

}  // namespace hm
