#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace hm {

// A customer signature travels as "data:image/png;base64," followed by the standard Base64 of a PNG
// (RFC 4648, section 4: "+" and "/", "=" fill, no line breaks).
QString signatureDataUrl(const QByteArray& png);

// The image bytes of a stored signature: a data URL or its bare Base64 (only the text after the last ","
// counts). Strict decoding first; text the strict reading refuses (line breaks, spaces, missing fill) is read
// leniently. None when nothing can be read.
std::optional<QByteArray> signatureImageBytes(const QString& stored);

// The lenient reading: every character outside A-Z, a-z, 0-9, "+" and "/" is dropped, then each group of four
// gives up to three bytes. A last group of a single character carries no whole byte and is dropped.
QByteArray lenientBase64Decode(const QString& text);

}  // namespace hm
