#pragma once

#include <QCoro/QCoroTask>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/auth/auth_state.h"
#include "core/services/location_platform.h"
#include "core/state/notifier_provider.h"

namespace hm {

// The location and notification permissions: whether each question was put (remembered in the
// preferences store, so the onboarding asks once per installation) and whether each is granted (read from
// the platform every time the holder is built).
class PermissionNotifier : public state::Notifier<PermissionState> {
public:
    PermissionState build(state::Ref& ref) override;

    QCoro::Task<bool> requestLocationPermission();
    QCoro::Task<bool> requestNotificationPermission();
    bool isLocationServiceEnabled();
    bool openLocationServiceSettings();

    static constexpr const char* kLocationAskedKey = "location_permission_asked";
    static constexpr const char* kNotificationAskedKey = "notification_permission_asked";
    static constexpr std::chrono::milliseconds kNotificationSetupLimit{8000};

    // The geolocation service; an empty platform restores the desktop's.
    static void setLocationPlatform(LocationPlatform platform);
    // Sets up the notification service asking for permission; empty restores the program's service.
    using NotificationSetup = std::function<QCoro::Task<void>()>;
    static void setNotificationSetup(NotificationSetup setup);

private:
    void firstLoad();
    NotificationSetup notificationSetup();

    std::shared_ptr<bool> alive_;
};

extern const state::NotifierProvider<PermissionNotifier> permissionProvider;

}  // namespace hm
