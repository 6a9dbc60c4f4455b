#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "core/services/performance_trace.h"

namespace hm {

// Product analytics and performance traces. No analytics service exists on this platform: events are
// accepted and recorded nowhere, traces only measure and log.
class FirebaseService {
public:
    static void logEvent(const QString& name, const QVariantMap& parameters = {});
    static void logQualifyLead(const QString& stage);
    static PerformanceTrace createTrace(const QString& name);

    // Where a tapped notification's data would navigate; here it only logs the data.
    static void navigateBasedOnNotificationData(const QJsonObject& data);
};

// Named haptic feedback of the common views; the desktop has no haptic device, so each call ends at once.
class HapticService {
public:
    static void buttonPress();
    static void deletion();  // "delete" is a C++ keyword
    static void refreshTrigger();
    // The impact strengths of touch widgets (dismiss, pull to refresh, text buttons).
    static void lightImpact() {}
    static void mediumImpact() {}
    static void heavyImpact() {}
};

// The attribution sent when a company is created: a new map on every call.
class GtagService {
public:
    static QVariantMap signupSource();
};

// The marketing site's analytics client id, handed on by outside-provider sign-in; never known here.
std::optional<QString> siteGaClientId();

}  // namespace hm
