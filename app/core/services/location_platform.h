#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

namespace hm {

// What the operating system says about the program's use of the device's location.
enum class LocationPermission { denied, deniedForever, whileInUse, always, unableToDetermine };

// "LocationPermission.whileInUse", as the log lines write it.
QString locationPermissionName(LocationPermission permission);
// Granted means while in use or always.
bool isLocationGranted(LocationPermission permission);

// The platform's geolocation service, as far as permissions go.
struct LocationPlatform {
    std::function<LocationPermission()> checkPermission;
    std::function<QCoro::Task<LocationPermission>()> requestPermission;
    std::function<bool()> isServiceEnabled;
    std::function<bool()> openSettings;

    // The desktop: no per-program location permission exists, so the program may use location while it
    // runs and the service counts as on; there is no location settings page to open.
    static LocationPlatform desktop();
};

}  // namespace hm
