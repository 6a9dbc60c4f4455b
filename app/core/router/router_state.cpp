#include "core/router/router_state.h"

namespace hm::router {

std::optional<QString> RouterState::queryParameter(const QString& key) const {
    const QUrlQuery query(uri);
    if (!query.hasQueryItem(key)) return std::nullopt;
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

QList<QPair<QString, QString>> RouterState::queryItems() const {
    return QUrlQuery(uri).queryItems(QUrl::FullyDecoded);
}

QString RouterState::location() const {
    QString text = uri.path(QUrl::FullyEncoded);
    if (text.isEmpty()) text = QStringLiteral("/");
    if (uri.hasQuery()) text += QLatin1Char('?') + uri.query(QUrl::FullyEncoded);
    return text;
}

}  // namespace hm::router
