#include "presentation/features/messages/messages_screens.h"

#include <QApplication>
#include <QPointer>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/state/messaging/conversation_list_notifier.h"
#include "data/state/messaging/conversations_state.h"
#include "presentation/app/app_main.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/chat_screen.h"
#include "presentation/features/messages/chat_screen_wrapper.h"
#include "presentation/features/messages/chat_sheet_header.h"
#include "presentation/features/messages/conversation_display_info.h"
#include "presentation/features/messages/conversations_screen.h"
#include "presentation/features/messages/new_team_conversation_sheet.h"
#include "presentation/features/messages/project_chat_sheet.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/notifications/message_notification_navigation.h"

namespace hm {

namespace {

// A chat over the current page, for a notification or a banner.
void openChatOverPage(const std::function<QWidget*(state::ProviderContainer&)>& build, const QString& title) {
    state::ProviderContainer* container = AppMain::container();
    QWidget* window = QApplication::activeWindow();
    if (!container || !window) return;
    chat_sheet_header::showSheet(build(*container), window, title);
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
        openChatOverPage(
            [&](state::ProviderContainer& container) -> QWidget* {
                ProjectChatSheet::Params params;
                params.projectId = projectId;
                params.title = title;
                return new ProjectChatSheet(container, std::move(params));
            },
            title);
    };
    sheets.projectConversation = [](const Conversation& conversation, bool asTeamChat) {
        const QString title = ConversationDisplayInfo::of(conversation, uiTexts()).name;
        openChatOverPage(
            [&](state::ProviderContainer& container) {
                return ConversationsScreen::chatViewFor(container, conversation, !asTeamChat, {}, {},
                                                        nullptr);
            },
            title);
    };
    sheets.conversation = [](const Conversation& conversation) {
        const QString title = ConversationDisplayInfo::of(conversation, uiTexts()).name;
        openChatOverPage(
            [&](state::ProviderContainer& container) {
                return ConversationsScreen::chatViewFor(container, conversation, true, {}, {}, nullptr);
            },
            title);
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
