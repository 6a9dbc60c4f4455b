#include "core/utils/locale_detector.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <stdexcept>

#include "core/log/debug_console.h"

namespace hm {
namespace {

struct OffsetRule {
    int from;
    int to;
    const char16_t* zone;
};

struct CountryZones {
    const char16_t* country;
    std::vector<OffsetRule> rules;
    const char16_t* otherwise;
};

const std::vector<CountryZones>& countryTable() {
    static const std::vector<CountryZones> table{
        {u"BR",
         {{-3, -2, u"America/Sao_Paulo"}, {-4, -4, u"America/Manaus"}, {-5, -5, u"America/Rio_Branco"}},
         u"America/Sao_Paulo"},
        {u"US",
         {{-5, -4, u"America/New_York"},
          {-6, -5, u"America/Chicago"},
          {-7, -6, u"America/Denver"},
          {-8, -7, u"America/Los_Angeles"},
          {-9, -9, u"America/Anchorage"},
          {-10, -10, u"Pacific/Honolulu"}},
         u"America/New_York"},
        {u"CA",
         {{-5, -4, u"America/Toronto"}, {-7, -6, u"America/Edmonton"}, {-8, -7, u"America/Vancouver"}},
         u"America/Toronto"},
        {u"GB", {}, u"Europe/London"},
        {u"ES", {}, u"Europe/Madrid"},
        {u"FR", {}, u"Europe/Paris"},
        {u"DE", {}, u"Europe/Berlin"},
        {u"IT", {}, u"Europe/Rome"},
        {u"PT", {}, u"Europe/Lisbon"},
        {u"MX", {{-8, -8, u"America/Tijuana"}, {-5, -5, u"America/Cancun"}}, u"America/Mexico_City"},
        {u"AR", {}, u"America/Buenos_Aires"},
        {u"CL", {}, u"America/Santiago"},
        {u"CO", {}, u"America/Bogota"},
        {u"PE", {}, u"America/Lima"},
        {u"VE", {}, u"America/Caracas"},
        {u"EC", {}, u"America/Guayaquil"},
        {u"AU",
         {{10, 11, u"Australia/Sydney"}, {9, 10, u"Australia/Brisbane"}, {8, 9, u"Australia/Perth"}},
         u"Australia/Sydney"},
        {u"NZ", {}, u"Pacific/Auckland"},
        {u"JP", {}, u"Asia/Tokyo"},
        {u"KR", {}, u"Asia/Seoul"},
        {u"CN", {}, u"Asia/Shanghai"},
        {u"IN", {}, u"Asia/Kolkata"},
        {u"AE", {}, u"Asia/Dubai"},
        {u"SA", {}, u"Asia/Riyadh"},
        {u"IL", {}, u"Asia/Jerusalem"},
        {u"ZA", {}, u"Africa/Johannesburg"},
        {u"EG", {}, u"Africa/Cairo"},
        {u"NG", {}, u"Africa/Lagos"},
        {u"RU",
         {{5, 5, u"Asia/Yekaterinburg"}, {7, 7, u"Asia/Novosibirsk"}, {10, 10, u"Asia/Vladivostok"}},
         u"Europe/Moscow"},
    };
    return table;
}

std::optional<QString> zoneByCountry(const QString& country, int offsetHours) {
    for (const CountryZones& row : countryTable()) {
        if (country != QStringView(row.country)) continue;
        for (const OffsetRule& rule : row.rules) {
            if (offsetHours >= rule.from && offsetHours <= rule.to) return QString::fromUtf16(rule.zone);
        }
        return QString::fromUtf16(row.otherwise);
    }
    return std::nullopt;
}

QString zoneByLanguage(const QString& language, int offsetHours) {
    static const std::pair<const char16_t*, const char16_t*> table[]{
        {u"pt", u"America/Sao_Paulo"}, {u"es", u"America/Mexico_City"}, {u"fr", u"Europe/Paris"},
        {u"de", u"Europe/Berlin"},     {u"it", u"Europe/Rome"},         {u"ja", u"Asia/Tokyo"},
        {u"zh", u"Asia/Shanghai"},     {u"ko", u"Asia/Seoul"},          {u"ar", u"Asia/Riyadh"},
        {u"hi", u"Asia/Kolkata"},      {u"ru", u"Europe/Moscow"},
    };
    if (language == u"en") {
        if (offsetHours >= -5 && offsetHours <= -4) return QStringLiteral("America/New_York");
        if (offsetHours >= 0 && offsetHours <= 1) return QStringLiteral("Europe/London");
        if (offsetHours >= 10 && offsetHours <= 11) return QStringLiteral("Australia/Sydney");
        return QStringLiteral("America/New_York");
    }
    for (const auto& [code, zone] : table) {
        if (language == QStringView(code)) return QString::fromUtf16(zone);
    }
    return QStringLiteral("UTC");
}

LocaleDetector::Device realDevice() {
    LocaleDetector::Device device;
    device.locale = [] {
        const QLocale system = QLocale::system();
        LocaleId id;
        id.languageCode = QLocale::languageToCode(system.language());
        if (system.territory() != QLocale::AnyTerritory)
            id.countryCode = QLocale::territoryToCode(system.territory());
        return id;
    };
    device.utcOffsetSeconds = [] { return QDateTime::currentDateTime().offsetFromUtc(); };
    device.timeZoneId = [] {
        const QByteArray id = QTimeZone::systemTimeZoneId();
        if (id.isEmpty()) throw std::runtime_error("the system reports no time zone");
        return QString::fromUtf8(id);
    };
    device.startLinkLanguage = [] { return QString(); };
    return device;
}

}  // namespace

QString LocaleDetector::startLinkLanguage() {
    return device().startLinkLanguage();
}

LocaleDetector::Device& LocaleDetector::device() {
    static Device current = realDevice();
    return current;
}

std::optional<QString>& LocaleDetector::cachedTimezone() {
    static std::optional<QString> cached;
    return cached;
}

void LocaleDetector::setDeviceForTesting(Device replacement) {
    device() = std::move(replacement);
}

void LocaleDetector::resetForTesting() {
    device() = realDevice();
    cachedTimezone().reset();
}

LocaleId LocaleDetector::detectLocale() {
    return device().locale();
}

QCoro::Task<QString> LocaleDetector::detectTimezoneIdentifierAsync() {
    // A copy: QCoro 0.8's task moves from a non-const lvalue given to co_return, which would empty the cache.
    if (cachedTimezone()) co_return QString(*cachedTimezone());
    try {
        const QString id = device().timeZoneId();
        cachedTimezone() = id;
        co_return id;
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("⚠️ Failed to detect timezone async: ") +
                   QString::fromUtf8(error.what()));
    }
    co_return detectTimezoneIdentifier();
}

QString LocaleDetector::detectTimezoneIdentifier() {
    if (cachedTimezone()) return *cachedTimezone();
    const int offsetHours = device().utcOffsetSeconds() / 3600;  // truncates towards zero
    const LocaleId locale = detectLocale();
    if (!locale.countryCode.isEmpty()) {
        if (auto zone = zoneByCountry(locale.countryCode, offsetHours)) return *zone;
    }
    return zoneByLanguage(locale.languageCode, offsetHours);
}

QString LocaleDetector::detectLocaleCode() {
    if (auto forced = localeFromLinkParam(device().startLinkLanguage())) return forced->tag();
    const LocaleId locale = detectLocale();
    if (!locale.countryCode.isEmpty()) return locale.languageCode + QLatin1Char('-') + locale.countryCode;
    if (locale.languageCode == u"pt") return QStringLiteral("pt-BR");
    if (locale.languageCode == u"es") return QStringLiteral("es-ES");
    return QStringLiteral("en-US");
}

QString LocaleDetector::detectMeasurementUnit() {
    const LocaleId locale = detectLocale();
    QString country = locale.countryCode;
    if (country.isEmpty()) {
        if (locale.languageCode == u"en") country = QStringLiteral("US");
        if (locale.languageCode == u"pt") country = QStringLiteral("BR");
        if (locale.languageCode == u"es") country = QStringLiteral("ES");
    }
    const bool imperial = country == u"US" || country == u"LR" || country == u"MM";
    return imperial ? QStringLiteral("imperial") : QStringLiteral("metric");
}

QCoro::Task<std::vector<std::pair<QString, QString>>> LocaleDetector::detectAllSettingsAsync() {
    const QString timezone = co_await detectTimezoneIdentifierAsync();
    co_return std::vector<std::pair<QString, QString>>{
        {QStringLiteral("locale"), detectLocaleCode()},
        {QStringLiteral("timezone"), timezone},
        {QStringLiteral("currency"), QStringLiteral("USD")},
        {QStringLiteral("measurement_unit"), detectMeasurementUnit()},
    };
}

std::optional<LocaleId> localeFromLinkParam(const std::optional<QString>& value) {
    if (!value) return std::nullopt;
    const QString lower = value->toLower();
    if (lower == u"en") return LocaleId{QStringLiteral("en"), QStringLiteral("US")};
    if (lower == u"es") return LocaleId{QStringLiteral("es"), QStringLiteral("ES")};
    if (lower == u"pt") return LocaleId{QStringLiteral("pt"), QStringLiteral("BR")};
    return std::nullopt;
}

}  // namespace hm
