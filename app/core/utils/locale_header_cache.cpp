#include "core/utils/locale_header_cache.h"

#include <chrono>
#include <memory>

#include "core/storage/preferences.h"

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

QCoro::Task<std::optional<QString>> LocaleHeaderCache::getLocale() {
    if (value()) co_return std::optional<QString>(value());
    const std::shared_ptr<Preferences> preferences = co_await Preferences::open(std::chrono::seconds(3));
    const QString saved = preferences->value(QStringLiteral("app_locale")).toString();
    if (saved.isEmpty()) co_return std::nullopt;
    value() = normalize(saved);
    co_return std::optional<QString>(value());
}

void LocaleHeaderCache::resetForTesting() {
    value().reset();
}

}  // namespace hm
