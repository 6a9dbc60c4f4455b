#pragma once

#include <QMap>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <any>
#include <optional>

namespace hm::router {

// What a route's builder and redirect see of one navigation.
struct RouterState {
    QUrl uri;                 // the location as the router received it
    QString matchedLocation;  // the path that was matched ("/" for an empty path)
    QString fullPath;         // the matched route patterns joined, e.g. "/clients/detail/:id"
    QString name;             // the leaf route's name
    QMap<QString, QString> pathParameters;
    std::any extra;           // an in-app object handed along with the location (never from a link)
    std::optional<QString> error;

    // The first value of a query parameter, decoded once; nothing when absent.
    std::optional<QString> queryParameter(const QString& key) const;
    QList<QPair<QString, QString>> queryItems() const;
    // Path and query as text, as the user would type it.
    QString location() const;
    // Typed extra: nothing when absent or of another type.
    template <typename T>
    const T* extraAs() const {
        return std::any_cast<T>(&extra);
    }
};

}  // namespace hm::router
