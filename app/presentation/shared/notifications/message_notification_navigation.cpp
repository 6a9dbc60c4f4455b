#include "presentation/shared/notifications/message_notification_navigation.h"

#include "presentation/shared/shell/shell_navigation.h"

namespace hm {
namespace {

ChatSheets& sheets() {
    static ChatSheets value;
    return value;
}

QString chatRoute(const QString& conversationId) {
    return QStringLiteral("/chat/") + conversationId;
}

QString projectRoute(const QString& projectId) {
    return QStringLiteral("/projects/detail/") + projectId;
}

void openConversationSheet(const Conversation& conversation) {
    if (sheets().conversation)
        sheets().conversation(conversation);
    else
        pushFromShell(chatRoute(conversation.id));
}

}  // namespace

void MessageNotificationNavigation::setChatSheets(ChatSheets value) {
    sheets() = std::move(value);
}

const ChatSheets& MessageNotificationNavigation::chatSheets() {
    return sheets();
}

QString MessageNotificationNavigation::projectNameFromTitle(const QString& title) {
    const QStringList pieces = title.split(QStringLiteral(" in "));
    if (pieces.size() < 2) return title;
    return pieces.mid(1).join(QStringLiteral(" in "));
}

std::optional<QString> MessageNotificationNavigation::projectDetailRoute(
    const AppNotification& notification) {
    if (!notification.projectId) return std::nullopt;
    switch (notification.type) {
        case NotificationType::clientMessage:
            return projectRoute(*notification.projectId) + QStringLiteral("?openClientChat=true");
        case NotificationType::mentionInChat:
        case NotificationType::projectMessage:
            return projectRoute(*notification.projectId) + QStringLiteral("?openChat=true");
        default:
            return std::nullopt;
    }
}

void MessageNotificationNavigation::navigateFromNotification(const AppNotification& notification) {
    if (notification.type == NotificationType::mentionInChat && notification.projectId &&
        sheets().projectChat) {
        sheets().projectChat(*notification.projectId, projectNameFromTitle(notification.title));
        return;
    }
    if (const std::optional<QString> route = projectDetailRoute(notification)) {
        pushFromShell(*route);
    } else if (notification.conversationId) {
        pushFromShell(chatRoute(*notification.conversationId));
    } else if (notification.projectId) {
        goFromShell(projectRoute(*notification.projectId));
    }
}

std::optional<Conversation> MessageNotificationNavigation::findConversation(const QString& id) {
    return sheets().findConversation ? sheets().findConversation(id) : std::nullopt;
}

void MessageNotificationNavigation::openProjectConversation(const Conversation& conversation,
                                                            bool asTeamChat) {
    if (!conversation.projectId) return;
    if (sheets().projectConversation) {
        sheets().projectConversation(conversation, asTeamChat);
        return;
    }
    const QString chat =
        asTeamChat ? QStringLiteral("?openChat=true") : QStringLiteral("?openClientChat=true");
    pushFromShell(projectRoute(*conversation.projectId) + chat);
}

void MessageNotificationNavigation::openWidgetChat(const QString& conversationId) {
    const std::optional<Conversation> conversation = findConversation(conversationId);
    if (!conversation) return;
    if (conversation->projectId) {
        openProjectConversation(*conversation, false);
        return;
    }
    openConversationSheet(*conversation);
}

void MessageNotificationNavigation::navigateFromIncomingMessage(const QString& conversationId,
                                                                bool asTeamChat, ConversationSource source) {
    if (source == ConversationSource::widgetChat) {
        openWidgetChat(conversationId);
        return;
    }
    const std::optional<Conversation> conversation = findConversation(conversationId);
    if (conversation && conversation->type == ConversationType::project) {
        openProjectConversation(*conversation, asTeamChat);
    } else if (!conversation || conversation->type != ConversationType::group) {
        pushFromShell(chatRoute(conversationId));
    } else {
        openConversationSheet(*conversation);
    }
}

void popOrGo(const QString& fallback) {
    const ShellRouter& router = shellTargetRouter();
    if (router.canPop && router.canPop() && router.pop)
        router.pop();
    else
        goFromShell(fallback);
}

}  // namespace hm
