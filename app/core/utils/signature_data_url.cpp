#include "core/utils/signature_data_url.h"

#include <algorithm>

namespace hm {
namespace {

int signatureBase64Digit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z') return u - u'A';
    if (u >= u'a' && u <= u'z') return u - u'a' + 26;
    if (u >= u'0' && u <= u'9') return u - u'0' + 52;
    if (u == u'+') return 62;
    if (u == u'/') return 63;
    return -1;
}

}  // namespace

QString signatureDataUrl(const QByteArray& png) {
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QByteArray lenientBase64Decode(const QString& text) {
    QList<int> digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        const int d = signatureBase64Digit(c);
        if (d >= 0) digits.push_back(d);
    }
    QByteArray out;
    out.reserve(digits.size() * 3 / 4);
    for (qsizetype i = 0; i < digits.size(); i += 4) {
        const qsizetype left = digits.size() - i;
        if (left < 2) break;  // one character holds only six bits: no whole byte
        const int a = digits[i], b = digits[i + 1];
        out.push_back(char(a * 4 + b / 16));
        if (left >= 3) {
            const int c = digits[i + 2];
            out.push_back(char((b % 16) * 16 + c / 4));
            if (left >= 4) out.push_back(char((c % 4) * 64 + digits[i + 3]));
        }
    }
    return out;
}

std::optional<QByteArray> signatureImageBytes(const QString& stored) {
    const qsizetype comma = stored.lastIndexOf(u',');
    const QString payload = comma >= 0 ? stored.mid(comma + 1) : stored;
    if (payload.isEmpty()) return std::nullopt;
    const QByteArray latin = payload.toLatin1();
    // Strict: only a fully padded text of the alphabet is taken as it is.
    const bool strictShape = latin.size() % 4 == 0 && std::all_of(latin.begin(), latin.end(), [](char c) {
                                 return c == '=' || signatureBase64Digit(QChar::fromLatin1(c)) >= 0;
                             });
    if (strictShape) {
        const QByteArray::FromBase64Result strict =
            QByteArray::fromBase64Encoding(latin, QByteArray::AbortOnBase64DecodingErrors);
        if (strict) return strict.decoded;
    }
    QByteArray lenient = lenientBase64Decode(payload);
    if (lenient.isEmpty()) return std::nullopt;
    return lenient;
}

}  // namespace hm
