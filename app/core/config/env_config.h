#pragma once

#include <QString>

namespace hm {

// Environment settings of the build: the crash-report environment label and the company web
// application's base URL, derived from the backend host.
class EnvConfig {
public:
    EnvConfig() = delete;

    static QString sentryEnvironment() { return QStringLiteral("production"); }
    // The web application's base URL, without a trailing "/".
    static QString webAppUrl() { return webAppUrlFor(backendHostUrl()); }
    // The backend's origin: the backend base URL without "/api/v1".
    static QString backendHostUrl();
    static QString webAppUrlFor(const QString& backendHostUrl);

    static constexpr const char* kFixedWebAppUrl = "https://app.hollowmere.com";
};

}  // namespace hm
