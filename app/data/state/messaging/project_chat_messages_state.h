#pragma once

#include "core/state/family.h"
#include "core/state/notifier_provider.h"
#include "data/state/messaging/chat_thread_notifier.h"

namespace hm {

// A job's team chat (messages the client never sees), by job id. Its requests carry no "is_internal":
// the backend's default channel is the team's.
class ProjectChatMessages : public ChatThreadNotifier {
public:
    using ChatThreadNotifier::ChatThreadNotifier;

protected:
    QCoro::Task<QList<Message>> fetch(std::shared_ptr<MessageDataSource> source, QString key) const override;
    QCoro::Task<Message> postText(std::shared_ptr<MessageDataSource> source, QString key, QString content,
                                  std::optional<std::vector<qint64>> mentionedUserIds,
                                  std::optional<QString> repliedToId) const override;
    QCoro::Task<Message> postMedia(std::shared_ptr<MessageDataSource> source, QString key, QString filePath,
                                   QString type, std::optional<QString> content,
                                   std::optional<int> seconds) const override;
    QString kind() const override { return QStringLiteral("team"); }
    void logLoading() const override;
    void logLoaded(qsizetype count) const override;
    void logLoadFailure(const QString& failure) const override;
    bool reportsSignedOut() const override { return true; }
};

extern const state::NotifierProviderFamily<ProjectChatMessages, QString> projectChatMessagesProvider;

}  // namespace hm
