#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace hm::test {

struct RecordedRequest;

// One part of a multipart/form-data body as an upload sent it.
struct MultipartPart {
    QString name;
    QString filename;  // empty for plain fields
    QByteArray contentType;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray data;
};

// Splits a multipart/form-data body into its parts, in order. The boundary comes from the Content-Type
// header; an unreadable body gives no parts.
QList<MultipartPart> parseMultipart(const QByteArray& body, const QByteArray& contentType);
QList<MultipartPart> parseMultipart(const RecordedRequest& request);

}  // namespace hm::test
