#include "core/utils/qr_code.h"

#include <qrencode.h>

#include <memory>

namespace hm {
namespace {

QRecLevel qrencodeLevel(QrCode::ErrorCorrection level) {
    switch (level) {
        case QrCode::ErrorCorrection::low:
            return QR_ECLEVEL_L;
        case QrCode::ErrorCorrection::medium:
            return QR_ECLEVEL_M;
        case QrCode::ErrorCorrection::quartile:
            return QR_ECLEVEL_Q;
        case QrCode::ErrorCorrection::high:
            return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_M;
}

struct QrcodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

std::optional<QrCode> QrCode::encode(const QString& text, ErrorCorrection level) {
    return encodeBytes(text.toUtf8(), level);
}

std::optional<QrCode> QrCode::encodeBytes(const QByteArray& bytes, ErrorCorrection level) {
    // Version 0 lets the encoder pick the smallest symbol; the data goes in as bytes, so any text (a link,
    // a payment payload, one with NUL or non-Latin letters) reads back exactly.
    std::unique_ptr<QRcode, QrcodeDeleter> code(QRcode_encodeData(
        static_cast<int>(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
        qrencodeLevel(level)));
    if (!code || code->width <= 0) return std::nullopt;
    const int size = code->width;
    std::vector<bool> modules(static_cast<size_t>(size) * static_cast<size_t>(size));
    // Bit 0 of each byte is the module's colour; the other bits describe what the module belongs to.
    for (size_t i = 0; i < modules.size(); ++i) modules[i] = (code->data[i] & 1) != 0;
    return QrCode(size, code->version, std::move(modules));
}

bool QrCode::isDark(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_ || y >= size_) return false;
    return modules_[static_cast<size_t>(y) * static_cast<size_t>(size_) + static_cast<size_t>(x)];
}

}  // namespace hm
