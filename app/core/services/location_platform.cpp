#include "core/services/location_platform.h"

namespace hm {

QString locationPermissionName(LocationPermission permission) {
    switch (permission) {
        case LocationPermission::denied:
            return QStringLiteral("LocationPermission.denied");
        case LocationPermission::deniedForever:
            return QStringLiteral("LocationPermission.deniedForever");
        case LocationPermission::whileInUse:
            return QStringLiteral("LocationPermission.whileInUse");
        case LocationPermission::always:
            return QStringLiteral("LocationPermission.always");
        case LocationPermission::unableToDetermine:
            return QStringLiteral("LocationPermission.unableToDetermine");
    }
    return QString();
}

bool isLocationGranted(LocationPermission permission) {
    return permission == LocationPermission::whileInUse || permission == LocationPermission::always;
}

LocationPlatform LocationPlatform::desktop() {
    LocationPlatform platform;
    platform.checkPermission = [] { return LocationPermission::whileInUse; };
    platform.requestPermission = []() -> QCoro::Task<LocationPermission> {
        co_return LocationPermission::whileInUse;
    };
    platform.isServiceEnabled = [] { return true; };
    platform.openSettings = [] { return false; };
    return platform;
}

}  // namespace hm
