#include "core/services/user_location.h"

#include <array>

#include "core/services/location_service.h"
#include "core/utils/locale_detector.h"
#include "core/utils/number_text.h"

namespace hm {
namespace {

struct BuiltInCentre {
    const char* country;
    double lat;
    double lng;
};

constexpr std::array<BuiltInCentre, 11> kBuiltInCentres = {{
    {"BR", -23.5505, -46.6333},
    {"US", 40.7128, -74.006},
    {"ES", 40.4168, -3.7038},
    {"MX", 19.4326, -99.1332},
    {"AR", -34.6037, -58.3816},
    {"CO", 4.711, -74.0721},
    {"CL", -33.4489, -70.6693},
    {"PT", 38.7223, -9.1393},
    {"CA", 43.6532, -79.3832},
    {"GB", 51.5074, -0.1278},
    {"AU", -33.8688, 151.2093},
}};

std::optional<UserLocation> builtInCentreOf(const QString& country) {
    for (const BuiltInCentre& centre : kBuiltInCentres) {
        if (country == QLatin1String(centre.country))
            return UserLocation{centre.lat, centre.lng, 0, true, QString::fromLatin1(centre.country)};
    }
    return std::nullopt;
}

// Region codes that were retired, read as their successors.
QString currentRegionCode(const QString& code) {
    static const std::array<std::pair<const char*, const char*>, 6> retired = {
        {{"BU", "MM"}, {"DD", "DE"}, {"FX", "FR"}, {"TP", "TL"}, {"YD", "YE"}, {"ZR", "CD"}}};
    for (const auto& [old, successor] : retired) {
        if (code == QLatin1String(old)) return QString::fromLatin1(successor);
    }
    return code;
}

}  // namespace

QString UserLocation::toString() const {
    return QStringLiteral("UserLocation(lat: %1, lng: %2, accuracy: %3, isDefault: %4, country: %5)")
        .arg(numberText(lat), numberText(lng), numberText(accuracy),
             isDefault ? QStringLiteral("true") : QStringLiteral("false"),
             country ? *country : QStringLiteral("null"));
}

UserLocation UserLocation::defaultLocation() {
    return defaultLocationFor(LocaleDetector::detectLocale());
}

UserLocation UserLocation::defaultLocationFor(const LocaleId& systemLocale) {
    const QString country = currentRegionCode(systemLocale.countryCode.toUpper());
    if (!country.isEmpty()) {
        if (auto centre = builtInCentreOf(country)) return *centre;
    }
    const QString language = systemLocale.languageCode.toLower();
    if (language == QLatin1String("pt")) return *builtInCentreOf(QStringLiteral("BR"));
    if (language == QLatin1String("es")) return *builtInCentreOf(QStringLiteral("ES"));
    return *builtInCentreOf(QStringLiteral("US"));
}

QCoro::Task<std::optional<UserLocation>> resolveDeviceLocation(LocationService& service,
                                                               std::chrono::milliseconds limit) {
    if (!co_await service.isServiceEnabled()) co_return std::nullopt;
    if (!isLocationGranted(co_await service.checkPermission())) co_return std::nullopt;
    std::optional<DevicePosition> position = co_await service.lastKnownPosition();
    if (!position) position = co_await service.currentPosition(limit);
    if (!position) co_return std::nullopt;
    co_return UserLocation{position->latitude, position->longitude, position->accuracy, false, std::nullopt};
}

QCoro::Task<UserLocation> resolveUserLocation(LocationService& service, std::optional<double> companyLatitude,
                                              std::optional<double> companyLongitude, LocaleId systemLocale) {
    if (auto device = co_await resolveDeviceLocation(service, std::chrono::seconds(5))) co_return *device;
    if (companyLatitude && companyLongitude)
        co_return UserLocation{*companyLatitude, *companyLongitude, 0, false, std::nullopt};
    co_return UserLocation::defaultLocationFor(systemLocale);
}

}  // namespace hm
