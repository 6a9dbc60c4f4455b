#include "core/network/secret_masking.h"

#include <QStringList>

namespace hm {
namespace {

const char* const kMask = "***";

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

QString maskSecretQuery(const QString& location) {
    const qsizetype mark = location.indexOf(u'?');
    if (mark < 0) return location;
    QStringList pairs = location.mid(mark + 1).split(u'&');
    for (QString& pair : pairs) {
        const qsizetype eq = pair.indexOf(u'=');
        const QString key = eq < 0 ? pair : pair.left(eq);
        if (eq >= 0 && isSecretKey(key)) pair = key + u'=' + QLatin1String(kMask);
    }
    return location.left(mark + 1) + pairs.join(u'&');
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
    };
    for (const QString& fragment : fragments)
        if (path.contains(fragment)) return true;
    return false;
}

}  // namespace hm
