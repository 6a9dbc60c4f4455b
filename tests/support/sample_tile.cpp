#include "support/sample_tile.h"

#include <QBuffer>
#include <QImage>

namespace hm::test {

QByteArray sampleTilePng(const QColor& color) {
    QImage image(256, 256, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace hm::test
