#include "core/config/env_config.h"

namespace hm {

QString EnvConfig::backendHostUrl() {
    QString url = QStringLiteral(HM_BACKEND_URL);
    if (url.endsWith(u"/api/v1")) url.chop(7);
    return url;
}

QString EnvConfig::webAppUrlFor(const QString& hostUrl) {
    const QString apiMark = QStringLiteral("://api.");
    const qsizetype at = hostUrl.indexOf(apiMark);
    if (at < 0) return QString::fromLatin1(kFixedWebAppUrl);
    QString url = hostUrl;
    return url.replace(at, apiMark.size(), QStringLiteral("://app."));
}

}  // namespace hm
