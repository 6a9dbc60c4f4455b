#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "core/services/link_source.h"

namespace hm {

namespace router {
class Router;
}

// The process-wide report of an outside cloud-file picker: how many files it imported.
class CloudFilesImportedEvents : public QObject {
    Q_OBJECT

public:
    static CloudFilesImportedEvents& instance();

signals:
    void cloudFilesImported(int count);
};

// Turns links handed to the running program ("hollowmere://gcal-callback?...", links to records of the web
// application) into router locations. Only locations under an allowed first segment are opened, and
// query parameters that look like credentials are removed: a link can tell a screen to re-read its status
// from the backend, never hand the program a secret.
class DeepLinkService : public QObject {
    Q_OBJECT

public:
    struct Router {
        std::function<QString()> currentLocation;  // path, and "?" and the query when there is one
        std::function<void(const QString&)> go;    // replaces the page stack

        // The application's router.
        static Router of(router::Router* appRouter);
    };
    using LegacyResolver = std::function<QString(const QString&)>;

    DeepLinkService(Router router, LinkSource* source, LegacyResolver resolveLegacyDetailUrl,
                    QStringList allowedFirstSegments = defaultAllowedFirstSegments(),
                    QObject* parent = nullptr);

    void initialize();
    void dispose();

    // Handles one link; public so platform glue and tests can hand links in directly.
    void handleDeepLink(const QUrl& uri);
    // The location a link leads to before the allow-list and the current-location check.
    QString locationFor(const QUrl& uri) const;

    static QStringList defaultAllowedFirstSegments();
    static bool isCredentialKey(const QString& key);

private:
    bool isAllowed(const QString& location) const;

    Router router_;
    QPointer<LinkSource> source_;
    LegacyResolver resolveLegacy_;
    QStringList allowed_;
    QMetaObject::Connection linkConnection_;
    QMetaObject::Connection errorConnection_;
};

}  // namespace hm
