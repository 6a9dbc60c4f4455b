#include "data/state/messaging/chat_messages_state.h"

#include "data/datasources/message_datasource.h"

namespace hm {

QCoro::Task<QList<Message>> ChatMessages::fetch(std::shared_ptr<MessageDataSource> source,
                                                QString key) const {
    auto call = source->getMessages(std::move(key));
    co_return co_await std::move(call);
}

QCoro::Task<Message> ChatMessages::postText(std::shared_ptr<MessageDataSource> source, QString key,
                                            QString content,
                                            std::optional<std::vector<qint64>> mentionedUserIds,
                                            std::optional<QString> repliedToId) const {
    auto call = source->sendMessage(std::move(key), std::move(content), std::move(repliedToId),
                                    std::move(mentionedUserIds));
    co_return co_await std::move(call);
}

QCoro::Task<Message> ChatMessages::postMedia(std::shared_ptr<MessageDataSource> source, QString key,
                                             QString filePath, QString type, std::optional<QString> content,
                                             std::optional<int> seconds) const {
    auto call = source->sendMediaMessage(std::move(key), std::move(filePath), std::move(type),
                                         std::move(content), seconds);
    co_return co_await std::move(call);
}

const state::NotifierProviderFamily<ChatMessages, QString> chatMessagesProvider(state::ProviderOptions{
    QStringLiteral("chatMessagesProvider"), true});

}  // namespace hm
