#pragma once

#include <QString>
#include <QUrl>

#include "core/network/json_value.h"

namespace hm::offline {

// The text of a stored value: a JSON text as it is, null as empty, anything else as its JSON form.
inline QString text(const Json& json) {
    if (json.is_string()) return QString::fromStdString(json.get<std::string>());
    if (json.is_null()) return {};
    return QString::fromStdString(json.dump());
}

inline QByteArray dumped(const Json& value) {
    return QByteArray::fromStdString(value.dump());
}

inline QString opKey(const QString& scope, const QString& id) {
    return QStringLiteral("op:") + scope + QLatin1Char(':') + id;
}

// The photo URL of a media key: parsed and printed again with an empty query, so any query is ignored.
inline QString urlWithoutQuery(const QString& url) {
    QUrl parsed(url);
    const QString fragment = parsed.fragment(QUrl::FullyEncoded);
    parsed.setQuery(QString());
    parsed.setFragment(QString());
    QString printed = parsed.toString(QUrl::FullyEncoded);
    printed += QLatin1Char('?');
    if (!fragment.isEmpty()) printed += QLatin1Char('#') + fragment;
    return printed;
}

inline QString mediaKey(const QString& scope, const QString& url) {
    return QStringLiteral("media:") + scope + QLatin1Char(':') + urlWithoutQuery(url);
}

// The company part of a scope "user/company" is the text after its last "/", the user part the text
// before its first "/".
inline QString companyOf(const QString& scope) {
    return scope.mid(scope.lastIndexOf(QLatin1Char('/')) + 1);
}

inline QString userOf(const QString& scope) {
    return scope.left(scope.indexOf(QLatin1Char('/')));
}

}  // namespace hm::offline
