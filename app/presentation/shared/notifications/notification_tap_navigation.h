#pragma once

#include <functional>

#include "data/models/app_notification.h"

namespace hm {

// Opens the screen a tapped notification is about, by its kind and ids, else by the route the backend put
// into its data; the notification is marked read on the way without waiting for the answer.
class NotificationTapNavigation {
public:
    using MarkAsRead = std::function<void(const QString& id)>;

    static void handle(const AppNotification& notification, const MarkAsRead& markAsRead);
    // The kind's own screen; false when the kind gave nowhere to go.
    static bool navigateByType(const AppNotification& notification);
};

}  // namespace hm
