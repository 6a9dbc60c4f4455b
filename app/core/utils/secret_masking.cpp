#include "core/utils/secret_masking.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace hm {

bool isSensitiveKey(const QString& key) {
    static const QStringList fragments = {
        QStringLiteral("password"),    QStringLiteral("passwd"),      QStringLiteral("token"),
        QStringLiteral("secret"),      QStringLiteral("api_key"),     QStringLiteral("apikey"),
        QStringLiteral("private_key"), QStringLiteral("privatekey"),  QStringLiteral("authorization"),
        QStringLiteral("credential"),  QStringLiteral("card_number"), QStringLiteral("cardnumber"),
        QStringLiteral("cvv"),         QStringLiteral("cvc"),         QStringLiteral("card_exp"),
        QStringLiteral("exp_month"),   QStringLiteral("exp_year"),    QStringLiteral("security_code"),
    };
    const QString lower = key.toLower();
    for (const QString& fragment : fragments)
        if (lower.contains(fragment)) return true;
    return false;
}

QJsonValue maskSecrets(const QJsonValue& value) {
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = isSensitiveKey(it.key()) ? QJsonValue(QString::fromLatin1(kMaskedValue))
                                                  : maskSecrets(it.value());
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it) *it = maskSecrets(*it);
        return array;
    }
    return value;
}

}  // namespace hm
