#include "core/utils/locale_id.h"

#include <QStringList>

namespace hm {

QString LocaleId::tag() const {
    return countryCode.isEmpty() ? languageCode : languageCode + QLatin1Char('-') + countryCode;
}

LocaleId LocaleId::fromTag(const QString& tag) {
    QString normalized = tag;
    normalized.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QStringList parts = normalized.split(QLatin1Char('-'));
    LocaleId id;
    id.languageCode = parts.value(0);
    id.countryCode = parts.value(1);
    return id;
}

}  // namespace hm
