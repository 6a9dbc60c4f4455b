#pragma once

#include "core/state/family.h"
#include "core/state/notifier_provider.h"
#include "data/state/messaging/chat_thread_notifier.h"

namespace hm {

// The messages of one conversation (direct, group, company-to-company or website chat), by conversation id.
class ChatMessages : public ChatThreadNotifier {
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
    QString kind() const override { return QStringLiteral("conversation"); }
    QString temporaryConversationId() const override { return key(); }
};

extern const state::NotifierProviderFamily<ChatMessages, QString> chatMessagesProvider;

}  // namespace hm
