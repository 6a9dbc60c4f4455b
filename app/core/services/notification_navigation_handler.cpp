#include "core/services/notification_navigation_handler.h"

#include <QUrl>

namespace hm {

std::optional<QString> NotificationNavigationHandler::appPathFromActionRoute(
    const std::optional<QString>& actionRoute) {
    if (!actionRoute || actionRoute->isEmpty()) return std::nullopt;
    const QUrl uri(*actionRoute, QUrl::StrictMode);
    if (!uri.isValid()) return std::nullopt;
    const QString path = uri.path();
    if (path.isEmpty() || path == u"/" || path.startsWith(u"/backoffice")) return std::nullopt;
    if (uri.hasQuery()) return path + u'?' + uri.query(QUrl::FullyEncoded);
    return path;
}

}  // namespace hm
