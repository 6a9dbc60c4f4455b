#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRgb>
#include <QSizeF>
#include <optional>

class QPainter;

namespace hm {

enum class MarkTool { dot, cross, arrow };

// One mark on a photo, placed in coordinates relative to the photo (0..1 across and down), so the same list
// paints alike on the screen and on the full-resolution picture.
struct PhotoMark {
    MarkTool tool = MarkTool::dot;
    QRgb color = 0xFFE5251B;
    QPointF start;
    std::optional<QPointF> end;  // an arrow's head
    bool operator==(const PhotoMark&) const = default;
};

// Paints the marks over an area of `size`, later marks over earlier ones; a mark unit is 1 % of the
// area's longer side.
void paintMarks(QPainter& painter, const QSizeF& size, const QList<PhotoMark>& marks);
// The photo with the marks burnt in, at the photo's own pixel size, as PNG bytes; empty when encoding failed.
QByteArray renderMarkedPhoto(const QImage& image, const QList<PhotoMark>& marks);
// A position in an area as relative coordinates, each clamped to 0..1.
QPointF relativePosition(const QPointF& position, const QSizeF& area);
// Arrows shorter than this (relative) are taken as slips and dropped.
inline constexpr double kMinArrowLength = 0.02;

}  // namespace hm
