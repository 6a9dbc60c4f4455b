#include "core/services/deep_link_service.h"

#include <QUrlQuery>

#include "core/log/debug_console.h"
#include "core/network/secret_masking.h"
#include "core/router/router.h"

namespace hm {

CloudFilesImportedEvents& CloudFilesImportedEvents::instance() {
    static CloudFilesImportedEvents events;
    return events;
}

DeepLinkService::Router DeepLinkService::Router::of(router::Router* appRouter) {
    QPointer<router::Router> target(appRouter);
    return {[target] { return target ? target->location() : QString(); },
            [target](const QString& location) {
                if (target) target->go(location);
            }};
}

DeepLinkService::DeepLinkService(Router router, LinkSource* source, LegacyResolver resolveLegacyDetailUrl,
                                 QStringList allowedFirstSegments, QObject* parent)
    : QObject(parent)
    , router_(std::move(router))
    , source_(source)
    , resolveLegacy_(std::move(resolveLegacyDetailUrl))
    , allowed_(std::move(allowedFirstSegments)) {}

QStringList DeepLinkService::defaultAllowedFirstSegments() {
    return {QString(),
            QStringLiteral("gcal-callback"),
            QStringLiteral("mscal-callback"),
            QStringLiteral("cloud-files"),
            QStringLiteral("today"),
            QStringLiteral("dashboard"),
            QStringLiteral("clients"),
            QStringLiteral("quotes"),
            QStringLiteral("projects"),
            QStringLiteral("invoices"),
            QStringLiteral("orders"),
            QStringLiteral("payments"),
            QStringLiteral("calendar"),
            QStringLiteral("activities"),
            QStringLiteral("tasks"),
            QStringLiteral("messages"),
            QStringLiteral("notifications"),
            QStringLiteral("time-clock"),
            QStringLiteral("support"),
            QStringLiteral("settings")};
}

bool DeepLinkService::isCredentialKey(const QString& key) {
    // Beyond the secrets masked everywhere, an OAuth code or a bare JWT in a link is a credential too.
    const QString lower = key.toLower();
    return isSecretKey(key) || lower == u"code" || lower == u"jwt";
}

void DeepLinkService::initialize() {
    if (!source_ || linkConnection_) return;
    linkConnection_ = connect(source_, &LinkSource::linkReceived, this, [this](const QUrl& uri) {
        debugPrint(QStringLiteral("DeepLink: URI received while running: ") +
                   maskSecretLocation(uri.adjusted(QUrl::RemoveQuery).toDisplayString()));
        handleDeepLink(uri);
    });
    errorConnection_ = connect(source_, &LinkSource::streamError, this, [](const QString& error) {
        debugPrint(QStringLiteral("DeepLink: Stream error: ") + error);
    });
}

void DeepLinkService::dispose() {
    disconnect(linkConnection_);
    disconnect(errorConnection_);
    linkConnection_ = {};
    errorConnection_ = {};
}

QString DeepLinkService::locationFor(const QUrl& uri) const {
    QString location;
    const QString path = uri.path();
    if (uri.scheme() == u"hollowmere") {
        const QString tail = (path.isEmpty() || path == u"/") ? QString() : path;
        location = uri.host().isEmpty() ? path : QStringLiteral("/") + uri.host() + tail;
    } else {
        location = path.isEmpty() ? QStringLiteral("/") : path;
    }
    if (!location.startsWith(u'/')) location.prepend(u'/');
    location.replace(QStringLiteral("//"), QStringLiteral("/"));
    if (location.size() > 1 && location.endsWith(u'/')) location.chop(1);
    if (resolveLegacy_) location = resolveLegacy_(location);

    QUrlQuery query(uri);
    const auto items = query.queryItems(QUrl::FullyEncoded);
    QUrlQuery kept;
    for (const auto& [key, value] : items)
        if (!isCredentialKey(QUrl::fromPercentEncoding(key.toUtf8()))) kept.addQueryItem(key, value);
    const QString keptQuery = kept.query(QUrl::FullyEncoded);
    if (!keptQuery.isEmpty()) location += u'?' + keptQuery;
    return location;
}

bool DeepLinkService::isAllowed(const QString& location) const {
    const QString path = location.section(u'?', 0, 0);
    const QString first = path.section(u'/', 1, 1);
    return allowed_.contains(first);
}

void DeepLinkService::handleDeepLink(const QUrl& uri) {
    const QUrlQuery query(uri);
    if (query.hasQueryItem(QStringLiteral("cloud_files_imported"))) {
        bool ok = false;
        const int count = query.queryItemValue(QStringLiteral("cloud_files_imported")).toInt(&ok, 10);
        emit CloudFilesImportedEvents::instance().cloudFilesImported(ok ? count : 0);
        return;
    }
    const QString route = locationFor(uri);
    if (!isAllowed(route)) {
        debugPrint(QStringLiteral("DeepLink: Refused link to a location outside the allowed list: ") +
                   maskSecretLocation(route.section(u'?', 0, 0)));
        return;
    }
    const QString current = router_.currentLocation ? router_.currentLocation() : QString();
    if (route == current) {
        debugPrint(
            QStringLiteral("DeepLink: Already at %1, skipping navigation").arg(maskSecretLocation(route)));
        return;
    }
    // The link may carry a credential we removed, or a token in its path; log what we navigate to, masked.
    debugPrint(QStringLiteral("DeepLink: Navigating to: %1 (from URI: %2)")
                   .arg(maskSecretLocation(route),
                        maskSecretLocation(uri.adjusted(QUrl::RemoveQuery).toDisplayString())));
    if (router_.go) router_.go(route);
}

}  // namespace hm
