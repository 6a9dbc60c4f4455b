#pragma once

#include <QByteArray>
#include <QImage>

namespace hm {

// An image ready for the PDF writer: either encoded bytes handed over as they are (JPEG, or what the image
// codec cannot read), or decoded RGBA pixels.
struct PdfImage {
    QByteArray encoded;
    QImage raw;  // Format_RGBA8888; null when the image stays encoded

    bool isRaw() const { return !raw.isNull(); }
};

// JPEGs go to the writer as they are; everything else is decoded here by the image codec, so the writer
// never has to decode PNG or other formats itself. Never fails.
PdfImage pdfImageFromBytes(const QByteArray& bytes);

// At least four bytes, beginning FF D8 FF.
bool isJpeg(const QByteArray& bytes);

}  // namespace hm
