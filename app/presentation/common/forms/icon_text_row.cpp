#include "presentation/common/forms/icon_text_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"

namespace hm {

IconTextRow::IconTextRow(char16_t icon, const QList<IconTextLine>& lines, int sideMargin, QWidget* parent)
    : TappableRow(false, parent) {
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(sideMargin, 10, sideMargin, 10);
    layout->setSpacing(16);
    auto* glyph = new QLabel(this);
    glyph->setPixmap(glyphPixmap(icon, 22, AppTheme::current().scheme.onSurfaceVariant));
    layout->addWidget(glyph, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    for (const IconTextLine& line : lines) {
        if (line.text.isEmpty()) continue;
        auto* label = new QLabel(line.text, this);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        styleLabel(label, line.role, line.color, line.weight);
        column->addWidget(label);
    }
    layout->addLayout(column, 1);
}

}  // namespace hm
