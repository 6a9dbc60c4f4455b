#include "data/state/messaging/project_chat_messages_state.h"

#include "core/log/debug_console.h"
#include "data/datasources/message_datasource.h"

namespace hm {

QCoro::Task<QList<Message>> ProjectChatMessages::fetch(std::shared_ptr<MessageDataSource> source,
                                                       QString key) const {
    auto call = source->getProjectMessages(std::move(key), true);
    co_return co_await std::move(call);
}

QCoro::Task<Message> ProjectChatMessages::postText(std::shared_ptr<MessageDataSource> source, QString key,
                                                   QString content,
                                                   std::optional<std::vector<qint64>> mentionedUserIds,
                                                   std::optional<QString> repliedToId) const {
    auto call = source->sendProjectMessage(std::move(key), std::move(content), std::nullopt,
                                           std::move(mentionedUserIds), std::move(repliedToId));
    co_return co_await std::move(call);
}

QCoro::Task<Message> ProjectChatMessages::postMedia(std::shared_ptr<MessageDataSource> source, QString key,
                                                    QString filePath, QString type,
                                                    std::optional<QString> content,
                                                    std::optional<int> seconds) const {
    auto call = source->sendProjectMediaMessage(std::move(filePath), std::move(key), std::move(type),
                                                std::move(content), seconds, std::nullopt);
    co_return co_await std::move(call);
}

void ProjectChatMessages::logLoading() const {
    debugPrint(QStringLiteral("📱 ProjectChatMessages: Loading messages for project ") + key() +
               QStringLiteral("..."));
}

void ProjectChatMessages::logLoaded(qsizetype count) const {
    debugPrint(QStringLiteral("✅ ProjectChatMessages: Loaded ") + QString::number(count) +
               QStringLiteral(" messages"));
}

void ProjectChatMessages::logLoadFailure(const QString& failure) const {
    debugPrint(QStringLiteral("❌ ProjectChatMessages: Failed to load messages: ") + failure);
}

const state::NotifierProviderFamily<ProjectChatMessages, QString> projectChatMessagesProvider(
    state::ProviderOptions{QStringLiteral("projectChatMessagesProvider"), true});

}  // namespace hm
