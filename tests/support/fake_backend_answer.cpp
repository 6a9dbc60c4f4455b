#include "support/fake_backend_answer.h"

namespace hm::test {

Answer Answer::json(const QJsonObject& object, int status) {
    return json(QJsonDocument(object), status);
}

Answer Answer::json(const QJsonArray& array, int status) {
    return json(QJsonDocument(array), status);
}

Answer Answer::json(const QJsonDocument& document, int status) {
    return rawJson(document.toJson(QJsonDocument::Compact), status);
}

Answer Answer::rawJson(const QByteArray& text, int status) {
    Answer answer;
    answer.status = status;
    answer.body = text;
    answer.headers.emplaceBack("Content-Type", "application/json");
    return answer;
}

Answer Answer::empty(int status) {
    Answer answer;
    answer.status = status;
    return answer;
}

Answer Answer::text(const QByteArray& body, const QByteArray& contentType, int status) {
    Answer answer;
    answer.status = status;
    answer.body = body;
    answer.headers.emplaceBack("Content-Type", contentType);
    return answer;
}

Answer Answer::html(const QByteArray& body, int status) {
    return text(body, "text/html; charset=utf-8", status);
}

Answer Answer::error(int status, const QString& message) {
    return json(QJsonObject{{QStringLiteral("message"), message}}, status);
}

Answer Answer::hang() {
    Answer answer;
    answer.failure = Failure::Hang;
    return answer;
}

Answer Answer::drop() {
    Answer answer;
    answer.failure = Failure::Drop;
    return answer;
}

Answer Answer::truncated(const QByteArray& sentPart, qint64 declaredLength, int status) {
    Answer answer = rawJson(sentPart, status);
    answer.failure = Failure::TruncatedBody;
    answer.declaredLength = declaredLength;
    return answer;
}

Answer Answer::huge(qint64 bytes, int status) {
    const QByteArray head = R"({"data":")";
    const QByteArray tail = R"("})";
    const qint64 fill = qMax<qint64>(0, bytes - head.size() - tail.size());
    return rawJson(head + QByteArray(fill, 'x') + tail, status);
}

Answer& Answer::withHeader(const QByteArray& name, const QByteArray& value) {
    for (auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return *this;
        }
    }
    headers.emplaceBack(name, value);
    return *this;
}

Answer& Answer::withDelay(int ms) {
    delayMs = ms;
    return *this;
}

QByteArray Answer::header(const QByteArray& name) const {
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) return entry.second;
    }
    return {};
}

}  // namespace hm::test
