#pragma once

#include <QColor>
#include <QString>
#include <functional>

#include "data/state/messaging/incoming_alerts.h"

namespace hm {

class SlideDownBanner;

// The preview line of a chat message in its banner: a photo, a recording or a file get a symbol and a word;
// any other message its text.
QString messagePreview(const Message& message);

struct NotificationLook {
    char16_t icon;
    QColor color;
};
// The icon and colour of a notification kind (the theme's primary colour for the generic ones).
NotificationLook notificationLook(NotificationType type, const QColor& primary);

// The banner of a new chat message (8 s) and of an in-app notification (10 s), placed over `host`.
SlideDownBanner* showMessageBanner(const IncomingMessage& incoming, std::function<void()> onTap,
                                   std::function<void()> onDismiss, QWidget* host);
SlideDownBanner* showNotificationBanner(const AppNotification& notification, std::function<void()> onTap,
                                        std::function<void()> onDismiss, QWidget* host);

}  // namespace hm
