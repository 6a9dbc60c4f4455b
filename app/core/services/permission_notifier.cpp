#include "core/services/permission_notifier.h"

#include <QTimer>

#include "core/async/timed_step.h"
#include "core/log/debug_console.h"
#include "core/services/notification_service.h"
#include "core/storage/preferences.h"

namespace hm {
namespace {

LocationPlatform& platformSlot() {
    static LocationPlatform platform;
    return platform;
}

const LocationPlatform& platform() {
    if (!platformSlot().checkPermission) platformSlot() = LocationPlatform::desktop();
    return platformSlot();
}

PermissionNotifier::NotificationSetup& setupSlot() {
    static PermissionNotifier::NotificationSetup setup;
    return setup;
}

// The operating system's notification authorisation comes from the push-messaging client, which no
// desktop build has: the question always fails here.
[[noreturn]] void readNotificationAuthorisation() {
    throw PushMessagingUnavailable();
}

void storeAsked(const char* key) {
    const std::shared_ptr<Preferences> preferences = Preferences::instance();
    preferences->setValue(QString::fromLatin1(key), true);
    preferences->sync();
}

}  // namespace

const state::NotifierProvider<PermissionNotifier> permissionProvider(state::ProviderOptions{
    QStringLiteral("permissionProvider"), true});

PermissionState PermissionState::copyWith(const PermissionStateChange& change) const {
    PermissionState next = *this;
    if (change.locationPermissionAsked) next.locationPermissionAsked = *change.locationPermissionAsked;
    if (change.notificationPermissionAsked)
        next.notificationPermissionAsked = *change.notificationPermissionAsked;
    if (change.hasLocationPermission) next.hasLocationPermission = *change.hasLocationPermission;
    if (change.hasNotificationPermission) next.hasNotificationPermission = *change.hasNotificationPermission;
    if (change.isLoading) next.isLoading = *change.isLoading;
    return next;
}

void PermissionNotifier::setLocationPlatform(LocationPlatform value) {
    platformSlot() = std::move(value);
}

void PermissionNotifier::setNotificationSetup(NotificationSetup setup) {
    setupSlot() = std::move(setup);
}

PermissionState PermissionNotifier::build(state::Ref& ref) {
    alive_ = std::make_shared<bool>(true);
    ref.onDispose([alive = alive_] { *alive = false; });
    QTimer::singleShot(0, [this, alive = alive_] {
        if (*alive) firstLoad();
    });
    PermissionState loading;
    loading.isLoading = true;  // navigation waits for the first read before asking anything
    return loading;
}

void PermissionNotifier::firstLoad() {
    PermissionStateChange loaded;
    loaded.isLoading = false;
    loaded.hasNotificationPermission = false;
    try {
        const std::shared_ptr<Preferences> preferences = Preferences::instance();
        loaded.locationPermissionAsked =
            preferences->value(QString::fromLatin1(kLocationAskedKey), false).toBool();
        loaded.notificationPermissionAsked =
            preferences->value(QString::fromLatin1(kNotificationAskedKey), false).toBool();
        loaded.hasLocationPermission = isLocationGranted(platform().checkPermission());
    } catch (const std::exception& error) {
        // Nobody awaits the first load, so its failure ends here instead of escaping the event loop.
        debugPrint(QStringLiteral("Failed to load permission state: ") + QString::fromUtf8(error.what()));
    }
    try {
        readNotificationAuthorisation();
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Failed to check notification permission: ") +
                   QString::fromUtf8(error.what()));
    }
    setState(state().copyWith(loaded));
}

QCoro::Task<bool> PermissionNotifier::requestLocationPermission() {
    const std::shared_ptr<bool> alive = alive_;
    storeAsked(kLocationAskedKey);
    setState(state().copyWith({.locationPermissionAsked = true}));
    const std::function<QCoro::Task<LocationPermission>()> request = platform().requestPermission;
    const LocationPermission permission = co_await request();
    const bool granted = isLocationGranted(permission);
    if (alive && *alive) setState(state().copyWith({.hasLocationPermission = granted}));
    debugPrint(QStringLiteral("📍 Location permission result: ") + locationPermissionName(permission));
    co_return granted;
}

PermissionNotifier::NotificationSetup PermissionNotifier::notificationSetup() {
    if (setupSlot()) return setupSlot();
    const std::shared_ptr<NotificationService> service = ref().read(notificationServiceProvider);
    return [service]() -> QCoro::Task<void> { co_await service->initialize(true); };
}

QCoro::Task<bool> PermissionNotifier::requestNotificationPermission() {
    const std::shared_ptr<bool> alive = alive_;
    debugPrint(QStringLiteral("🔔 PermissionNotifier.requestNotificationPermission: start"));
    storeAsked(kNotificationAskedKey);
    try {
        readNotificationAuthorisation();
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("🔔 Could not read OS notification settings: ") +
                   QString::fromUtf8(error.what()));
    }
    AsyncStep setup = notificationSetup();
    const StepOutcome outcome = co_await runWithLimit(std::move(setup), kNotificationSetupLimit);
    const bool allowed = outcome.completed();
    if (allowed) {
        if (alive && *alive)
            setState(
                state().copyWith({.notificationPermissionAsked = true, .hasNotificationPermission = true}));
        debugPrint(QStringLiteral("🔔 Notification permission requested after login"));
    } else {
        const QString error =
            outcome.timedOut() ? QStringLiteral("Timed out after %1 ms").arg(kNotificationSetupLimit.count())
                               : outcome.error;
        debugPrint(QStringLiteral("❌ Failed to request notification permission: ") + error);
        if (alive && *alive)
            setState(
                state().copyWith({.notificationPermissionAsked = true, .hasNotificationPermission = false}));
    }
    co_return allowed;
}

bool PermissionNotifier::isLocationServiceEnabled() {
    return platform().isServiceEnabled();
}

bool PermissionNotifier::openLocationServiceSettings() {
    return platform().openSettings();
}

}  // namespace hm
