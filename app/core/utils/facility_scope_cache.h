#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace hm {

class Preferences;

// How the facility caches obtain the preferences store; replaceable so tests can play a locked file.
using PreferencesGetter = std::function<QCoro::Task<std::shared_ptr<Preferences>>()>;

// The user's active facility (branch), sent with every backend request as "X-Facility-Id". Loaded at
// start-up, cleared at sign-out. Another process may hold the preferences file locked for a moment (the
// Windows lock violation), so the store is tried three times, and a lock that outlasts them counts as no
// active facility: start-up must never fail or stall on it.
class FacilityScopeCache {
public:
    static inline const QString kPreferencesKey = QStringLiteral("active_facility_id");

    // What the request headers read, synchronously.
    static const std::optional<QString>& activeFacilityId();
    static bool activeFacilityLoaded();

    static QCoro::Task<std::optional<QString>> load();
    // Memory first, so headers and later loads see the new value at once; then the preferences store.
    static QCoro::Task<void> setActiveFacility(std::optional<QString> facilityId);

    // Each attempt waits at most 2 s; lock-like failures are retried after 75 ms and then 150 ms.
    static QCoro::Task<std::shared_ptr<Preferences>> getPrefsWithRetry();
    static bool isRetryablePrefsInitError(const std::exception& error);

    // An empty getter restores the shared store.
    static void setPrefsInstanceGetter(PreferencesGetter getter);
    // Unloaded, no facility, the shared store.
    static void resetForTesting();
};

}  // namespace hm
