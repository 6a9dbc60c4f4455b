#include "core/network/secret_masking.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <algorithm>

namespace hm {
namespace {

const char* const kMask = "***";

// Where the path starts: after "scheme://authority" in a full URL, else at the start.
qsizetype pathStartOf(const QString& location) {
    const qsizetype scheme = location.indexOf(QLatin1String("://"));
    if (scheme <= 0 || location.left(scheme).contains(u'/')) return 0;
    const qsizetype slash = location.indexOf(u'/', scheme + 3);
    return slash < 0 ? location.size() : slash;
}

// A fixed part of a path: an endpoint's name ("accept", "reset-password"), a version ("v1") or a record
// number. Anything else is a value the caller put there.
bool isNameSegment(const QString& segment) {
    static const QRegularExpression name(QStringLiteral("^([A-Za-z_-]{1,32}|v[0-9]+|[0-9]+)?$"));
    return name.match(segment).hasMatch();
}

// A generated secret (invitation or reset token, signed link, JWT): a long run of URL-safe characters
// mixing letters and digits. Record UUIDs have that shape too but are ids, not secrets.
bool isTokenSegment(const QString& segment) {
    static const QRegularExpression token(
        QStringLiteral("^(?=.*[A-Za-z])(?=.*[0-9])[A-Za-z0-9._~%+=-]{20,}$"));
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    return token.match(segment).hasMatch() && !uuid.match(segment).hasMatch();
}

// "?a=1&token=x" or "#access_token=x": the values of secret keys replaced, the leading mark kept.
QString maskSecretPairs(const QString& part) {
    if (part.size() <= 1) return part;
    QStringList pairs = part.mid(1).split(u'&');
    for (QString& pair : pairs) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq < 0) continue;
        const QString key = pair.left(eq);
        if (isSecretKey(QUrl::fromPercentEncoding(key.toUtf8()))) pair = key + u'=' + QLatin1String(kMask);
    }
    return part.left(1) + pairs.join(u'&');
}

}  // namespace

bool isSecretKey(const QString& key) {
    static const QStringList fragments = {
        QStringLiteral("password"),    QStringLiteral("passwd"),        QStringLiteral("token"),
        QStringLiteral("secret"),      QStringLiteral("api_key"),       QStringLiteral("apikey"),
        QStringLiteral("private_key"), QStringLiteral("authorization"), QStringLiteral("card_"),
        QStringLiteral("cvv"),         QStringLiteral("cvc"),
    };
    const QString lower = key.toLower();
    if (lower == u"card" || lower == u"pan") return true;
    for (const QString& fragment : fragments)
        if (lower.contains(fragment)) return true;
    return false;
}

Json maskSecrets(const Json& value) {
    if (value.is_object()) {
        Json out = Json::object();
        for (const auto& [key, item] : value.items())
            out[key] = isSecretKey(QString::fromStdString(key)) ? Json(kMask) : maskSecrets(item);
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const auto& item : value) out.push_back(maskSecrets(item));
        return out;
    }
    return value;
}

QString maskSecretLocation(const QString& location) {
    const qsizetype pathStart = pathStartOf(location);
    const qsizetype mark = location.indexOf(u'?', pathStart);
    const qsizetype hash = location.indexOf(u'#', pathStart);
    const qsizetype pathEnd = std::min(mark < 0 ? location.size() : mark, hash < 0 ? location.size() : hash);
    const QString path = location.mid(pathStart, pathEnd - pathStart);
    const bool sensitive = isSensitivePath(path);
    QStringList segments = path.split(u'/');
    for (QString& segment : segments)
        if (isTokenSegment(segment) || (sensitive && !isNameSegment(segment))) segment = QLatin1String(kMask);
    // The query, then the fragment: sign-in links put tokens there too.
    const bool hasQuery = mark >= 0 && (hash < 0 || mark < hash);
    const QString query =
        hasQuery ? location.mid(mark, (hash < 0 ? location.size() : hash) - mark) : QString();
    const QString fragment = hash >= 0 ? location.mid(hash) : QString();
    return location.left(pathStart) + segments.join(u'/') + maskSecretPairs(query) +
           maskSecretPairs(fragment);
}

bool isSensitivePath(const QString& path) {
    static const QStringList fragments = {
        QStringLiteral("/auth/"),
        QStringLiteral("/payments"),
        QStringLiteral("/charge"),
        QStringLiteral("/settings"),
        QStringLiteral("/api-tokens"),
        QStringLiteral("/webhooks"),
        QStringLiteral("/payment-gateways"),
        QStringLiteral("/password"),
        QStringLiteral("/impersonate"),
        QStringLiteral("/invitations/"),
        QStringLiteral("/invite/"),
        QStringLiteral("/reset-password"),
    };
    for (const QString& fragment : fragments)
        if (path.contains(fragment)) return true;
    return false;
}

}  // namespace hm
