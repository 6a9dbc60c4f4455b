#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>

namespace hm {

// A rounded label drawn in a table cell, with the looks of the card it stands for (status badge, tag).
struct TableCellPill {
    QString label{};
    QColor background{};
    QColor foreground{};
    QColor border{};    // none when invalid
    char16_t icon = 0;  // a glyph before the label
    int fontPixels = 10;
    int weight = 700;
    int horizontalPadding = 4;
    int verticalPadding = 2;
    int iconPixels = 10;
    int gap = 3;
    double radius = 4;
};

// What a drawn cell shows, left to right: an avatar, a text, pills and a trailing glyph. The table paints
// these directly, so a long list never builds a widget per cell.
struct TableCellParts {
    bool avatar = false;
    QString avatarName{};  // initials and colour
    QString avatarUrl{};   // the picture once the image cache has it
    double avatarRadius = 14;
    QString text{};
    QColor textColor{};
    int textPixels = 14;
    int textWeight = 400;
    QList<TableCellPill> pills{};
    char16_t trailingGlyph = 0;
    QColor trailingColor{};
    int trailingPixels = 16;
};

}  // namespace hm

Q_DECLARE_METATYPE(hm::TableCellParts)
