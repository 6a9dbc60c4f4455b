#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <optional>

namespace hm {

// The icon of a stored icon name, drawn from the Material icon font; unknown names give the wrench.
// The Material font's family name, loaded on first use; empty when the font is missing.
QString iconFontFamily();
// One glyph of the Material font drawn at `size` logical pixels in `color`.
QPixmap glyphPixmap(char16_t codepoint, int size, const QColor& color);
QIcon glyphIcon(char16_t codepoint, int size, const QColor& color);

QIcon getIconFromName(const std::optional<QString>& name, int size = 24, const QColor& color = Qt::black);

}  // namespace hm
