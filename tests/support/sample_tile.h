#pragma once

#include <QByteArray>
#include <QColor>

namespace hm::test {

// A 256 x 256 PNG map tile of one colour, as a tile server sends it.
QByteArray sampleTilePng(const QColor& color);

}  // namespace hm::test
