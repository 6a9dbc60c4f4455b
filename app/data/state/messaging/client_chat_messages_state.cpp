#include "data/state/messaging/client_chat_messages_state.h"

#include "data/datasources/message_datasource.h"

namespace hm {

QCoro::Task<QList<Message>> ClientChatMessages::fetch(std::shared_ptr<MessageDataSource> source,
                                                      QString key) const {
    auto call = source->getProjectMessages(std::move(key), false);
    co_return co_await std::move(call);
}

QCoro::Task<Message> ClientChatMessages::postText(std::shared_ptr<MessageDataSource> source, QString key,
                                                  QString content,
                                                  std::optional<std::vector<qint64>> mentionedUserIds,
                                                  std::optional<QString> repliedToId) const {
    auto call = source->sendProjectMessage(std::move(key), std::move(content), false,
                                           std::move(mentionedUserIds), std::move(repliedToId));
    co_return co_await std::move(call);
}

QCoro::Task<Message> ClientChatMessages::postMedia(std::shared_ptr<MessageDataSource> source, QString key,
                                                   QString filePath, QString type,
                                                   std::optional<QString> content,
                                                   std::optional<int> seconds) const {
    auto call = source->sendProjectMediaMessage(std::move(filePath), std::move(key), std::move(type),
                                                std::move(content), seconds, false);
    co_return co_await std::move(call);
}

const state::NotifierProviderFamily<ClientChatMessages, QString> clientChatMessagesProvider(
    state::ProviderOptions{QStringLiteral("clientChatMessagesProvider"), true});

}  // namespace hm
