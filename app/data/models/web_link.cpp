#include "data/models/web_link.h"

#include <QRegularExpression>
#include <QUrl>

#include "core/utils/contact_links.h"

namespace hm {

std::optional<QString> webLinkOrNone(const std::optional<QString>& link) {
    if (!link) return std::nullopt;
    const QUrl url(link->trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return link->trimmed();
}

std::optional<QString> telLinkOrNone(const std::optional<QString>& phone) {
    if (!phone) return std::nullopt;
    const QString digits = contact_links::normalizePhoneForDial(*phone);
    if (!digits.contains(QRegularExpression(QStringLiteral("[0-9]")))) return std::nullopt;
    return contact_links::buildTelUri(*phone);
}

}  // namespace hm
