#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <optional>

#include "core/utils/locale_id.h"

namespace hm {

class LocationService;

// One best-effort position of the user, for centring maps and biasing address searches.
struct UserLocation {
    double lat = 0;
    double lng = 0;
    double accuracy = 0;     // metres of a device fix; 0 for the company's location and built-in centres
    bool isDefault = false;  // a built-in centre, not a real position
    std::optional<QString> country;

    bool operator==(const UserLocation&) const = default;

    QString toString() const;

    // The built-in centre for the operating system's locale (not the application's chosen language).
    static UserLocation defaultLocation();
    static UserLocation defaultLocationFor(const LocaleId& systemLocale);
};

// The device's own position: the last known one, however old, else one fresh fix within `limit`.
// Services off or permission denied give none; so does any failure.
QCoro::Task<std::optional<UserLocation>> resolveDeviceLocation(LocationService& service,
                                                               std::chrono::milliseconds limit);

// The device position within five seconds, else the company's stored point when it has both coordinates,
// else the built-in centre. Never fails.
QCoro::Task<UserLocation> resolveUserLocation(LocationService& service, std::optional<double> companyLatitude,
                                              std::optional<double> companyLongitude, LocaleId systemLocale);

}  // namespace hm
