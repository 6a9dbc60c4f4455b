#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/utils/locale_id.h"

namespace hm {

// Defaults for a new user's settings and the time zone of the request headers, worked out from the device
// alone. The only state is the time-zone identifier cached by the first successful platform detection.
class LocaleDetector {
public:
    // What the detector reads from the device; replaceable so tests can play any device.
    struct Device {
        std::function<LocaleId()> locale;
        std::function<int()> utcOffsetSeconds;
        // The platform's IANA identifier; throws when the platform cannot tell.
        std::function<QString()> timeZoneId;
        // The "lang" query parameter of the address the program was started from (empty on the desktop).
        std::function<QString()> startLinkLanguage;
    };

    static LocaleId detectLocale();
    static QCoro::Task<QString> detectTimezoneIdentifierAsync();
    static QString detectTimezoneIdentifier();
    static QString detectLocaleCode();
    static QString detectMeasurementUnit();
    // "locale", "timezone", "currency", "measurement_unit", in that order.
    static QCoro::Task<std::vector<std::pair<QString, QString>>> detectAllSettingsAsync();

    // The "lang" query parameter of the start address (empty when there is none).
    static QString startLinkLanguage();

    static void setDeviceForTesting(Device device);
    // Back to the real device and an empty cache.
    static void resetForTesting();

private:
    static Device& device();
    static std::optional<QString>& cachedTimezone();
};

// The locale forced by a link's "lang" value: en -> en-US, es -> es-ES, pt -> pt-BR (any letter case).
std::optional<LocaleId> localeFromLinkParam(const std::optional<QString>& value);

}  // namespace hm
