#include "presentation/features/messages/messages_screens.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/state/messaging/conversation_list_notifier.h"
#include "data/state/messaging/conversations_state.h"
#include "presentation/app/app_main.h"
#include "presentation/features/messages/chat_screen.h"
#include "presentation/features/messages/chat_screen_wrapper.h"
#include "presentation/features/messages/conversations_screen.h"
#include "presentation/features/messages/new_team_conversation_sheet.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/notifications/message_notification_navigation.h"

namespace hm {

namespace {

// A chat over the current page, for a notification that names a group, website or job conversation.
void openChatOverPage(const ChatScreen::Params& base, const QString& title) {
    state::ProviderContainer* container = AppMain::container();
    QWidget* window = QApplication::activeWindow();
    if (!container || !window) return;
    auto* sheet = new QDialog(window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowTitle(title);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    ChatScreen::Params params = base;
    params.embedded = true;
    params.onClose = [sheet] { sheet->close(); };
    column->addWidget(new ChatScreen(*container, params, {}, sheet));
    sheet->resize(560, std::max(480, int(window->height() * 0.85)));
    sheet->open();
}

}  // namespace

void registerMessagesScreens() {
    ScreenRegistry::add(QStringLiteral("ConversationsScreen"), [](const ScreenRequest&) -> QWidget* {
        ConversationsScreen::Hooks hooks;
        auto* screen = new ConversationsScreen(*AppMain::container(), {});
        QPointer<ConversationsScreen> inbox(screen);
        hooks.newConversation = [inbox] {
            if (!inbox) return;
            auto* sheet = new NewTeamConversationSheet(
                *AppMain::container(),
                [inbox](const Conversation& started) {
                    if (inbox) inbox->select(started, false);
                },
                inbox);
            sheet->setAttribute(Qt::WA_DeleteOnClose);
            sheet->open();
        };
        screen->setHooks(std::move(hooks));
        return screen;
    });
    ScreenRegistry::add(QStringLiteral("ChatScreenWrapper"), [](const ScreenRequest& request) -> QWidget* {
        return new ChatScreenWrapper(*AppMain::container(), request.text(QStringLiteral("conversationId")),
                                     [] { popOrGo(QStringLiteral("/messages")); });
    });

    ChatSheets sheets = MessageNotificationNavigation::chatSheets();
    sheets.projectChat = [](const QString& projectId, const QString& title) {
        ChatScreen::Params params;
        params.thread = ChatScreen::Thread::jobTeam;
        params.conversationId = projectId;
        params.conversationName = title;
        openChatOverPage(params, title);
    };
    sheets.projectConversation = [](const Conversation& conversation, bool asTeamChat) {
        const ChatScreen::Params params = ConversationsScreen::chatParams(conversation, !asTeamChat);
        openChatOverPage(params, params.conversationName);
    };
    sheets.conversation = [](const Conversation& conversation) {
        const ChatScreen::Params params = ConversationsScreen::chatParams(conversation, false);
        openChatOverPage(params, params.conversationName);
    };
    sheets.findConversation = [](const QString& id) -> std::optional<Conversation> {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return std::nullopt;
        const auto inList = [&id](const QList<Conversation>* list) -> std::optional<Conversation> {
            if (!list) return std::nullopt;
            for (const Conversation& conversation : *list) {
                if (conversation.id == id) return conversation;
            }
            return std::nullopt;
        };
        if (auto found = inList(container->read(internalConversationsProvider).valueOrNull())) return found;
        if (auto found = inList(container->read(externalConversationsProvider).valueOrNull())) return found;
        return inList(container->read(liveChatConversationsProvider).valueOrNull());
    };
    MessageNotificationNavigation::setChatSheets(std::move(sheets));
}

}  // namespace hm
