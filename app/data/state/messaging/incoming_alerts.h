#pragma once

#include <QString>
#include <optional>

#include "data/models/app_notification.h"
#include "data/models/conversation.h"
#include "data/models/message.h"

namespace hm {

// A new inbound chat message the user has not seen, with who sent it and where it belongs.
struct IncomingMessage {
    Message message;
    QString senderName;
    std::optional<QString> senderAvatarUrl;
    QString conversationId;
    ConversationSource source = ConversationSource::app;
    bool operator==(const IncomingMessage&) const = default;
};

// What the message poller publishes: the newest unseen message and whether to announce it.
struct NewMessageState {
    std::optional<IncomingMessage> message;
    bool showBanner = false;
    bool operator==(const NewMessageState&) const = default;
};

// What the notification poller publishes: a notification of a kind worth a banner.
struct InAppNotificationState {
    std::optional<AppNotification> notification;
    bool showBanner = false;
};

}  // namespace hm
