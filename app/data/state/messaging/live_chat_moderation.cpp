#include "data/state/messaging/live_chat_moderation.h"

#include "core/state/provider_container.h"
#include "data/datasources/message_datasource.h"
#include "data/datasources/response_envelope.h"
#include "data/datasources/widget_block_datasource.h"
#include "data/json/json.h"
#include "data/state/messaging/conversation_list_notifier.h"

namespace hm {

bool LiveChatModeration::isBanned(const std::vector<Json>* blocks, const std::optional<QString>& email) {
    if (!blocks || !email || email->isEmpty()) return false;
    const QString wanted = email->toLower();
    for (const Json& block : *blocks) {
        const Json* address = ResponseEnvelope::find(block, "email");
        if (address && address->is_string() &&
            QString::fromStdString(address->get<std::string>()).toLower() == wanted)
            return true;
    }
    return false;
}

QCoro::Task<void> LiveChatModeration::close(state::ProviderContainer& container, QString conversationId,
                                            QPointer<QObject> owner) {
    const auto source = container.read(messageDataSourceProvider());
    auto call = source->archiveConversation(conversationId);
    co_await std::move(call);
    if (owner) container.invalidate(liveChatConversationsProvider);
}

QCoro::Task<void> LiveChatModeration::reopen(state::ProviderContainer& container, QString conversationId,
                                             QPointer<QObject> owner) {
    const auto source = container.read(messageDataSourceProvider());
    auto call = source->unarchiveConversation(conversationId);
    co_await std::move(call);
    if (owner) container.invalidate(liveChatConversationsProvider);
}

QCoro::Task<void> LiveChatModeration::ban(state::ProviderContainer& container, QString conversationId,
                                          QString email, QString reason, QPointer<QObject> owner) {
    const auto blocks = container.read(widgetBlockDataSourceProvider());
    const auto messages = container.read(messageDataSourceProvider());
    const QString trimmed = reason.trimmed();
    auto block =
        blocks->block(email.toLower(), trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed));
    co_await std::move(block);
    auto archive = messages->archiveConversation(conversationId);
    co_await std::move(archive);
    if (!owner) co_return;
    container.invalidate(widgetBlocksProvider());
    container.invalidate(liveChatConversationsProvider);
}

QCoro::Task<bool> LiveChatModeration::unban(state::ProviderContainer& container, QString email,
                                            QPointer<QObject> owner) {
    const auto blocks = container.read(widgetBlockDataSourceProvider());
    auto call = blocks->unblockEmail(email.toLower());
    const bool lifted = co_await std::move(call);
    if (lifted && owner) container.invalidate(widgetBlocksProvider());
    co_return lifted;
}

}  // namespace hm
