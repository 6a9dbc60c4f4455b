#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace hm {

// A QR code's module matrix (dark or light squares, row by row, no quiet zone), made by libqrencode.
// Drawing is left to the painters of the presentation layer, which draw it as vector squares.
class QrCode {
public:
    // How much of the symbol may be damaged and still read: about 7 %, 15 %, 25 % and 30 %.
    enum class ErrorCorrection { low, medium, quartile, high };

    // The smallest symbol holding the text as UTF-8; none when it does not fit any QR code (or the
    // encoder fails).
    static std::optional<QrCode> encode(const QString& text, ErrorCorrection level = ErrorCorrection::medium);
    static std::optional<QrCode> encodeBytes(const QByteArray& bytes,
                                             ErrorCorrection level = ErrorCorrection::medium);

    // Modules per side (21 for version 1, four more per version).
    int size() const { return size_; }
    int version() const { return version_; }
    // Outside the matrix reads as light, so callers may look into the quiet zone freely.
    bool isDark(int x, int y) const;

private:
    QrCode(int size, int version, std::vector<bool> modules)
        : size_(size), version_(version), modules_(std::move(modules)) {}

    int size_ = 0;
    int version_ = 0;
    std::vector<bool> modules_;
};

}  // namespace hm
