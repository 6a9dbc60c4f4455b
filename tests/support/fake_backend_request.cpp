#include "support/fake_backend_request.h"

namespace hm::test {

QByteArray RecordedRequest::header(const QByteArray& name) const {
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) return entry.second;
    }
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray& name) const {
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

QString RecordedRequest::queryValue(const QString& key) const {
    for (const auto& entry : query) {
        if (entry.first == key) return entry.second;
    }
    return {};
}

bool RecordedRequest::hasQuery(const QString& key) const {
    for (const auto& entry : query) {
        if (entry.first == key) return true;
    }
    return false;
}

QJsonDocument RecordedRequest::json() const {
    return QJsonDocument::fromJson(body);
}

QJsonObject RecordedRequest::jsonObject() const {
    return json().object();
}

}  // namespace hm::test
