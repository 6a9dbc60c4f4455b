#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "presentation/common/pdf/pdf_block.h"

namespace hm {
struct PdfImage;
}

namespace hm::pdf {

enum class TextAlign { left, center, right, justify };

// How a text is set. Outside text (names, notes, terms) is always laid out as plain text: nothing in it is
// read as markup.
struct TextStyle {
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    TextAlign align = TextAlign::left;
    // Take the whole width given even when the text is shorter (aligned texts always do).
    bool fill = false;
    // A web address the text links to (a link annotation over the text in the file).
    QString href;
};

enum class CrossAlign { start, center, end, stretch };
enum class MainAlign { start, end, center };

// One child of a row: a fixed width, a share of the width left over (flex), or its own content width.
struct RowItem {
    BlockPtr block;
    std::optional<double> width;
    int flex = 0;
};

struct BoxStyle {
    Edges padding;
    Edges margin;  // outside the border
    std::optional<QColor> fill;
    std::optional<QColor> border;  // all four sides
    double borderWidth = 1;
    std::optional<QColor> topLine;  // a line along the top only
    std::optional<QColor> bottomLine;
    double lineWidth = 1;
    double radius = 0;
    std::optional<double> width;   // fixed outer width (without margin)
    std::optional<double> height;  // fixed inner height
    bool fullWidth = false;
    // Where a narrower box sits in the width it is given; with a value the box takes the whole width.
    std::optional<MainAlign> align;
};

BlockPtr text(const QString& content, TextStyle style = {});
BlockPtr column(std::vector<BlockPtr> children, CrossAlign align = CrossAlign::start, bool fill = false);
BlockPtr row(std::vector<RowItem> items, CrossAlign vertical = CrossAlign::start,
             MainAlign main = MainAlign::start);
BlockPtr box(BlockPtr child, BoxStyle style);
// Empty space; a width of 0 takes no width.
BlockPtr gap(double height, double width = 0);
// A horizontal line of `thickness` centred in a band `height` high, across the whole width.
BlockPtr rule(double height, double thickness, QColor color);
// The image scaled to fit `width` × `height` with its proportions kept, centred.
BlockPtr image(const PdfImage& image, double width, double height);
// A QR code of `content` as vector squares, `side` × `side` (error correction level L, no quiet zone).
BlockPtr qrCode(const QString& content, double side, QColor dark = Qt::black);

// Shorthands for a row item.
inline RowItem fixed(BlockPtr block, double width) {
    return {std::move(block), width, 0};
}
inline RowItem flex(BlockPtr block, int factor = 1) {
    return {std::move(block), std::nullopt, factor};
}
inline RowItem natural(BlockPtr block) {
    return {std::move(block), std::nullopt, 0};
}

}  // namespace hm::pdf
