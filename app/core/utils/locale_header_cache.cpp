#include "core/utils/locale_header_cache.h"

namespace hm {

std::optional<QString>& LocaleHeaderCache::value() {
    static std::optional<QString> header;
    return header;
}

QString LocaleHeaderCache::normalize(const QString& text) {
    QString normalized = text;
    return normalized.replace(QLatin1Char('_'), QLatin1Char('-'));
}

void LocaleHeaderCache::setLocale(const QString& locale) {
    value() = normalize(locale);
}

const std::optional<QString>& LocaleHeaderCache::localeHeader() {
    return value();
}

void LocaleHeaderCache::resetForTesting() {
    value().reset();
}

}  // namespace hm
