#include "support/fake_backend_multipart.h"

#include "support/fake_backend_request.h"

namespace hm::test {
namespace {

QByteArray unquote(QByteArray value) {
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

// The value of `key` among the ";"-separated parameters of a header value, e.g. name="file".
QByteArray headerParameter(const QByteArray& headerValue, const QByteArray& key) {
    for (const QByteArray& piece : headerValue.split(';')) {
        const qsizetype eq = piece.indexOf('=');
        if (eq < 0) continue;
        if (piece.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return unquote(piece.mid(eq + 1));
    }
    return {};
}

bool parsePart(const QByteArray& raw, MultipartPart* part) {
    const qsizetype headEnd = raw.indexOf("\r\n\r\n");
    if (headEnd < 0) return false;
    for (const QByteArray& line : raw.left(headEnd).split('\n')) {
        const QByteArray clean = line.trimmed();
        const qsizetype colon = clean.indexOf(':');
        if (colon <= 0) continue;
        const QByteArray name = clean.left(colon).trimmed();
        const QByteArray value = clean.mid(colon + 1).trimmed();
        part->headers.emplaceBack(name, value);
        if (name.compare("content-disposition", Qt::CaseInsensitive) == 0) {
            part->name = QString::fromUtf8(headerParameter(value, "name"));
            part->filename = QString::fromUtf8(headerParameter(value, "filename"));
        } else if (name.compare("content-type", Qt::CaseInsensitive) == 0) {
            part->contentType = value;
        }
    }
    part->data = raw.mid(headEnd + 4);
    return true;
}

}  // namespace

QList<MultipartPart> parseMultipart(const QByteArray& body, const QByteArray& contentType) {
    QList<MultipartPart> parts;
    const QByteArray boundary = headerParameter(contentType, "boundary");
    if (boundary.isEmpty()) return parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--") break;  // closing delimiter
        if (body.mid(pos, 2) == "\r\n") pos += 2;
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0) break;
        MultipartPart part;
        if (parsePart(body.mid(pos, next - pos), &part)) parts.append(part);
        pos = next + 2;
    }
    return parts;
}

QList<MultipartPart> parseMultipart(const RecordedRequest& request) {
    return parseMultipart(request.body, request.header("Content-Type"));
}

}  // namespace hm::test
