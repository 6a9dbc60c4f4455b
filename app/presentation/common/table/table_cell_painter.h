#pragma once

#include <QRect>

#include "presentation/common/table/table_cell_parts.h"

class QPainter;

namespace hm {

struct StatusBadgeOptions;

// Paints drawn table cells. Fonts, text widths and scaled pictures are kept between paints, so scrolling a
// long table measures each distinct text once.
class TableCellPainter {
public:
    // `area` is the cell less its side padding; the parts are centred on its first row height.
    static void paint(QPainter& painter, const QRect& area, const TableCellParts& parts);
    static int pillWidth(const TableCellPill& pill);
    // The pill a status badge with these options shows, in the current theme.
    static TableCellPill badgePill(const StatusBadgeOptions& options);
    // A tag pill in the tag's colour, as on the client cards.
    static TableCellPill tagPill(const QString& label, const QColor& color);
    // Forgets measured texts and scaled pictures (a theme or language change, or a picture that loaded).
    static void clearCaches();
};

}  // namespace hm
