#include "presentation/features/accounts/account_detail_format.h"

#include <QRegularExpression>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>

#include "core/utils/number_text.h"

namespace hm {

std::optional<QUrl> accountWebsiteUrl(const QString& website) {
    static const QRegularExpression scheme(QStringLiteral("^[a-zA-Z][a-zA-Z\\d+\\-.]*:"));
    const QString text = website.trimmed();
    if (text.isEmpty()) return std::nullopt;
    const QUrl url(scheme.match(text).hasMatch() ? text : QStringLiteral("https://") + text,
                   QUrl::TolerantMode);
    const QString kind = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (kind != u"http" && kind != u"https")) return std::nullopt;
    return url;
}

QUrl accountDirectionsUrl(double latitude, double longitude) {
    QUrl url(QStringLiteral("https://www.google.com/maps/dir/"));
    url.setQuery(QStringLiteral("api=1&destination=%1,%2").arg(numberText(latitude), numberText(longitude)));
    return url;
}

QString accountDiscountText(double percent) {
    const bool whole = std::floor(percent) == percent;
    return QString::number(percent, 'f', whole ? 0 : 1) + QStringLiteral("%");
}

QString accountDateText(const DateTime& when) {
    return QStringLiteral("%1/%2/%3")
        .arg(when.day(), 2, 10, QLatin1Char('0'))
        .arg(when.month(), 2, 10, QLatin1Char('0'))
        .arg(when.year());
}

int accountDetailColumns(int width) {
    return std::clamp((width - 48 + 16) / 396, 1, 4);
}

}  // namespace hm
