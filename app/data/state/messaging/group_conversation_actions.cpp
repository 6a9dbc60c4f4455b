#include "data/state/messaging/group_conversation_actions.h"

#include "core/state/provider_container.h"
#include "data/datasources/message_datasource.h"
#include "data/state/messaging/conversations_state.h"

namespace hm {

QCoro::Task<Conversation> GroupConversationActions::removeParticipant(state::ProviderContainer& container,
                                                                      QString conversationId,
                                                                      QString userId) {
    const auto source = container.read(messageDataSourceProvider());
    auto call = source->removeGroupParticipant(conversationId, userId);
    co_return co_await std::move(call);
}

QCoro::Task<Conversation> GroupConversationActions::addParticipant(state::ProviderContainer& container,
                                                                   QString conversationId, QString userId) {
    const auto source = container.read(messageDataSourceProvider());
    auto call = source->addGroupParticipant(conversationId, userId);
    Conversation group = co_await std::move(call);
    container.invalidate(internalConversationsProvider);
    co_return group;
}

QCoro::Task<Conversation> GroupConversationActions::rename(state::ProviderContainer& container,
                                                           QString conversationId, QString name) {
    const auto source = container.read(messageDataSourceProvider());
    auto call = source->updateGroupConversation(conversationId, name, std::nullopt);
    co_return co_await std::move(call);
}

QCoro::Task<Conversation> GroupConversationActions::changePhoto(state::ProviderContainer& container,
                                                                QString conversationId, QString imagePath) {
    const auto source = container.read(messageDataSourceProvider());
    auto call = source->updateGroupConversation(conversationId, std::nullopt, imagePath);
    co_return co_await std::move(call);
}

}  // namespace hm
