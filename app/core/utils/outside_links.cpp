#include "core/utils/outside_links.h"

#include <QCryptographicHash>
#include <QUrl>

#include "core/config/link_settings.h"

namespace hm::outside_links {
namespace {

QString emailDigest(const QString& email) {
    return QString::fromLatin1(
        QCryptographicHash::hash(email.trimmed().toLower().toUtf8(), QCryptographicHash::Md5).toHex());
}

}  // namespace

QString resolvePortalBaseUrl(const QString& subdomain) {
    if (subdomain.isEmpty()) return QStringLiteral("https://" HM_PORTAL_BASE_DOMAIN);
    return QStringLiteral("https://") + subdomain + QStringLiteral("." HM_PORTAL_BASE_DOMAIN);
}

QString normalizeClientPortalUrl(const QString& url) {
    const QUrl uri(url, QUrl::StrictMode);
    if (!uri.isValid()) return url;
    const QString host = uri.host().toLower();
    QString path = uri.path(QUrl::FullyEncoded);

    const bool apiHost = host == QLatin1String(HM_API_HOST) || host == QLatin1String(HM_STAGING_API_HOST);
    QString subdomain;
    bool portalHost = false;
    for (const QString& base :
         {QStringLiteral(HM_STAGING_PORTAL_BASE_DOMAIN), QStringLiteral(HM_PORTAL_BASE_DOMAIN)}) {
        if (host.endsWith(QLatin1Char('.') + base)) {
            portalHost = true;
            subdomain = host.left(host.size() - base.size() - 1);
            break;
        }
    }
    if (!portalHost || subdomain.isEmpty()) return url;
    if (apiHost && path.startsWith(QLatin1String("/portal/"))) path = path.mid(7);

    QString result =
        QStringLiteral("https://") + subdomain + QStringLiteral("." HM_PORTAL_BASE_DOMAIN) + path;
    if (uri.hasQuery()) result += QLatin1Char('?') + uri.query(QUrl::FullyEncoded);
    return result;
}

QString buildQuoteDepositPaymentUrl(const std::optional<QString>& paymentUrl) {
    if (!paymentUrl || paymentUrl->isEmpty()) return QString();
    return normalizeClientPortalUrl(*paymentUrl);
}

QString quickBooksAppUrl(const QString& path, bool sandbox) {
    return QStringLiteral("https://") +
           (sandbox ? QStringLiteral(HM_QUICKBOOKS_SANDBOX_APP_HOST)
                    : QStringLiteral(HM_QUICKBOOKS_APP_HOST)) +
           QStringLiteral("/app/") + path;
}

QString gravatarUrl(const QString& email) {
    return QStringLiteral("https://" HM_GRAVATAR_HOST "/avatar/") + emailDigest(email) +
           QStringLiteral("?s=200&d=identicon");
}

QString gravatarCheckUrl(const QString& email) {
    return QStringLiteral("https://" HM_GRAVATAR_HOST "/avatar/") + emailDigest(email) +
           QStringLiteral("?s=200&d=404");
}

}  // namespace hm::outside_links
