#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>

namespace hm::test {

// One scripted answer of the fake backend: what goes back on the wire for one request, including the ways a
// real server or network misbehaves (slow, silent, cut off, wrong content type, oversized).
struct Answer {
    enum class Failure {
        None,           // a complete, well-formed answer
        Hang,           // never answers; the connection stays open until the client gives up
        Drop,           // closes the connection without sending anything
        TruncatedBody,  // announces Content-Length larger than the bytes sent, then closes
    };

    int status = 200;
    QByteArray body;
    // Sent in this order. "Content-Type: application/json" is added when the body is not empty and no
    // Content-Type is given; "Content-Length" is always computed unless the answer is truncated.
    QList<QPair<QByteArray, QByteArray>> headers;
    Failure failure = Failure::None;
    int delayMs = 0;
    qint64 declaredLength = -1;  // only for TruncatedBody

    static Answer json(const QJsonObject& object, int status = 200);
    static Answer json(const QJsonArray& array, int status = 200);
    static Answer json(const QJsonDocument& document, int status = 200);
    // Raw bytes sent as JSON, so a test can send exactly the text it wants (key order, numbers as written).
    static Answer rawJson(const QByteArray& text, int status = 200);
    static Answer empty(int status = 204);
    static Answer text(const QByteArray& body, const QByteArray& contentType, int status = 200);
    static Answer html(const QByteArray& body, int status = 200);
    static Answer error(int status, const QString& message);
    static Answer hang();
    static Answer drop();
    static Answer truncated(const QByteArray& sentPart, qint64 declaredLength, int status = 200);
    // A valid JSON object of about `bytes` bytes: {"data": "xxxx..."}.
    static Answer huge(qint64 bytes, int status = 200);

    Answer& withHeader(const QByteArray& name, const QByteArray& value);
    Answer& withDelay(int ms);

    QByteArray header(const QByteArray& name) const;
};

}  // namespace hm::test
