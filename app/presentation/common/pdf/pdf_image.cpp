#include "presentation/common/pdf/pdf_image.h"

#include "core/log/debug_console.h"

namespace hm {

bool isJpeg(const QByteArray& bytes) {
    return bytes.size() >= 4 && static_cast<quint8>(bytes[0]) == 0xFF &&
           static_cast<quint8>(bytes[1]) == 0xD8 && static_cast<quint8>(bytes[2]) == 0xFF;
}

PdfImage pdfImageFromBytes(const QByteArray& bytes) {
    if (isJpeg(bytes)) return {bytes, {}};
    const QImage frame = QImage::fromData(bytes);
    if (frame.isNull()) {
        debugPrint(
            QStringLiteral("PdfImage: the image codec could not decode %1 bytes — passing them encoded")
                .arg(bytes.size()));
        return {bytes, {}};
    }
    QImage pixels = frame.convertToFormat(QImage::Format_RGBA8888);
    if (pixels.isNull() || pixels.sizeInBytes() == 0) return {bytes, {}};
    return {{}, std::move(pixels)};
}

}  // namespace hm
