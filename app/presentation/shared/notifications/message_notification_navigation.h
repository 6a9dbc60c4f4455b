#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "data/models/app_notification.h"
#include "data/models/conversation.h"

namespace hm {

// The chat sheets that open over the current page, and the conversation lists already loaded; the
// messaging area fills them. Until it does, each conversation opens as its own page.
struct ChatSheets {
    std::function<void(const QString& projectId, const QString& title)> projectChat{};
    // A job's conversation as the client chat (false) or the team chat (true).
    std::function<void(const Conversation&, bool asTeamChat)> projectConversation{};
    // A group or website conversation.
    std::function<void(const Conversation&)> conversation{};
    // Looks through the loaded internal, external and live-chat lists, in that order; loads nothing.
    std::function<std::optional<Conversation>(const QString& id)> findConversation{};
};

// Opens the conversation that a message notification or an incoming-message banner is about.
class MessageNotificationNavigation {
public:
    static void setChatSheets(ChatSheets sheets);
    static const ChatSheets& chatSheets();

    static void navigateFromNotification(const AppNotification& notification);
    // The job page that opens the notification's chat; none for other kinds or without a job.
    static std::optional<QString> projectDetailRoute(const AppNotification& notification);
    static void navigateFromIncomingMessage(const QString& conversationId, bool asTeamChat,
                                            ConversationSource source);
    static std::optional<Conversation> findConversation(const QString& id);
    static void openProjectConversation(const Conversation& conversation, bool asTeamChat);
    static void openWidgetChat(const QString& conversationId);

    // "Ana mentioned you in Kitchen in Oak Street" names the job "Kitchen in Oak Street".
    static QString projectNameFromTitle(const QString& title);
};

// Goes back when there is a page to go back to, otherwise to `fallback`.
void popOrGo(const QString& fallback);

}  // namespace hm
