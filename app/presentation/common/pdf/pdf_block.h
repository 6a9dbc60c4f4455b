#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace hm {
struct PdfTheme;
}

namespace hm::pdf {

// Space around or inside a block, in points.
struct Edges {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static Edges all(double value) { return {value, value, value, value}; }
    static Edges symmetric(double horizontal, double vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }
    double horizontal() const { return left + right; }
    double vertical() const { return top + bottom; }
};

// What measuring and painting need besides the block itself: the document's fonts and the device whose
// resolution text is measured against (the PDF writer at 72 dots per inch, so one unit is one point).
struct LayoutEnv {
    const PdfTheme* theme = nullptr;
    QPaintDevice* device = nullptr;
};

// One element of a document page. A block is measured for a width before it is painted, and painted into
// a rectangle of the measured size; blocks never lay themselves out while painting.
class Block {
public:
    virtual ~Block() = default;

    // The size the block takes when it may use at most `maxWidth` points across.
    virtual QSizeF measure(const LayoutEnv& env, double maxWidth) = 0;
    virtual void paint(QPainter& painter, const LayoutEnv& env, const QRectF& rect) = 0;
    // Offsets from the block's top where a page may end without cutting through content (between lines
    // of text, rows of a column). Only blocks taller than a page are ever cut.
    virtual void collectBreaks(const LayoutEnv& env, double width, double offset, std::vector<double>& out);
    // A block that fills the width it is given rather than taking its content's width.
    virtual bool fillsWidth() const { return false; }
};

using BlockPtr = std::shared_ptr<Block>;

}  // namespace hm::pdf
