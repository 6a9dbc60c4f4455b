#include "l10n/locale_id.h"

#include <QStringList>

namespace hm {

namespace {

// Retired ISO 639 codes that platforms still report; none of them becomes "en", "pt" or "es".
QString currentLanguageCode(const QString& code) {
    if (code == QLatin1String("iw")) return QStringLiteral("he");
    if (code == QLatin1String("in")) return QStringLiteral("id");
    if (code == QLatin1String("ji")) return QStringLiteral("yi");
    if (code == QLatin1String("jw")) return QStringLiteral("jv");
    return code;
}

bool isCountrySubtag(const QString& part) {
    if (part.size() == 2) return part.at(0).isLetter() && part.at(1).isLetter();
    if (part.size() == 3) {
        for (QChar c : part)
            if (!c.isDigit()) return false;
        return true;
    }
    return false;
}

}  // namespace

LocaleId LocaleId::fromTag(const QString& tag) {
    QString normalised = tag;
    normalised.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QStringList parts = normalised.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    LocaleId id;
    if (parts.isEmpty()) return id;
    id.languageCode = currentLanguageCode(parts.first());
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (isCountrySubtag(parts.at(i))) {
            id.countryCode = parts.at(i);
            break;
        }
    }
    return id;
}

LocaleId LocaleId::fromLocale(const QLocale& locale) {
    LocaleId id;
    id.languageCode = currentLanguageCode(QLocale::languageToCode(locale.language()));
    if (locale.territory() != QLocale::AnyTerritory)
        id.countryCode = QLocale::territoryToCode(locale.territory());
    return id;
}

QString LocaleId::name() const {
    if (countryCode.isEmpty()) return languageCode;
    return languageCode + QLatin1Char('_') + countryCode;
}

QLocale LocaleId::toLocale() const {
    return QLocale(name());
}

}  // namespace hm
