#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace hm {

// "#C40F68", "c40f68" -> the opaque colour; every "#" is ignored, anything but six hex digits is none.
std::optional<QColor> hexToColor(const std::optional<QString>& text);
// "#" and RRGGBB in upper case; the opacity is dropped.
QString colorToHex(const QColor& color);
// "rgba(r, g, b, a)" for style sheets: the colour at `opacity` (0 to 1), its own opacity replaced.
QString colorToCssRgba(QColor color, double opacity);

}  // namespace hm
