#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/notifier.h"
#include "data/models/message.h"
#include "data/state/crm/holder_life.h"

namespace hm {

class MessageDataSource;
class Poller;

// What a chat view shows of one thread: the backend's messages (oldest first) followed by this device's
// pending ones; whether the first load has answered; why it failed.
struct ChatThreadState {
    QList<Message> messages;
    bool isLoaded = false;
    std::optional<QString> loadError;
    bool operator==(const ChatThreadState&) const = default;
};

// The message list of one open chat and everything the user sends into it. Sending is optimistic: the
// message shows at once with a temporary id, then becomes the backend's copy or turns failed (and can be
// sent again). The thread is polled every 10 s while a view shows it; a poll repaints only on a visible
// change and never drops a pending message. A poll asked before a send was confirmed is not applied, so the
// confirmed message cannot vanish until the next poll.
class ChatThreadNotifier : public state::Notifier<ChatThreadState>,
                           public std::enable_shared_from_this<ChatThreadNotifier> {
public:
    static constexpr int kPollIntervalMs = 10'000;
    static constexpr int kMaxPollDelayMs = 120'000;

    explicit ChatThreadNotifier(QString key) : key_(std::move(key)) {}
    ~ChatThreadNotifier() override;

    ChatThreadState build(state::Ref& ref) override;

    const QString& key() const { return key_; }
    Poller* poller() const { return poller_.get(); }

    // Fail with UnauthorizedException without a signed-in user; a refused request only marks the message.
    QCoro::Task<void> sendMessage(QString content, std::optional<std::vector<qint64>> mentionedUserIds = {},
                                  std::optional<RepliedMessage> repliedTo = {},
                                  std::optional<QString> repliedToId = {});
    QCoro::Task<void> sendImageMessage(QString filePath);
    QCoro::Task<void> sendAudioMessage(QString filePath, int seconds);
    // Sends a failed message again; a message that is not failed is left alone, so a double click sends
    // once. Fails with std::runtime_error "Message not found" for an unknown id.
    QCoro::Task<void> retryMessage(QString messageId);
    // Loads the thread again (the retry of a failed first load).
    QCoro::Task<void> refresh();

protected:
    virtual QCoro::Task<QList<Message>> fetch(std::shared_ptr<MessageDataSource> source,
                                              QString key) const = 0;
    virtual QCoro::Task<Message> postText(std::shared_ptr<MessageDataSource> source, QString key,
                                          QString content,
                                          std::optional<std::vector<qint64>> mentionedUserIds,
                                          std::optional<QString> repliedToId) const = 0;
    virtual QCoro::Task<Message> postMedia(std::shared_ptr<MessageDataSource> source, QString key,
                                           QString filePath, QString type, std::optional<QString> content,
                                           std::optional<int> seconds) const = 0;
    // "conversation", "team" or "client": the thread's kind in the pending store.
    virtual QString kind() const = 0;
    // The conversation id a temporary message carries: job chats leave it empty.
    virtual QString temporaryConversationId() const { return QString(); }
    // For the debug console of the team chat; the others write nothing.
    virtual void logLoading() const {}
    virtual void logLoaded(qsizetype) const {}
    virtual void logLoadFailure(const QString&) const {}
    // Without a signed-in user at load time: the team chat says so, the others wait.
    virtual bool reportsSignedOut() const { return false; }

private:
    QCoro::Task<void> load(quint64 mark);
    QCoro::Task<void> send(Message temporary, std::function<QCoro::Task<Message>()> request);
    void publishMessages(QList<Message> messages);
    void applyPolled(quint64 mark, const QList<Message>& fetched);
    void confirm(const QString& temporaryId, const Message& stored);
    void markFailed(const QString& temporaryId);
    Message temporaryMessage(QString content, MessageType type) const;
    QString threadKey() const;

    QString key_;
    HolderLife life_;
    std::shared_ptr<MessageDataSource> source_;
    std::shared_ptr<Poller> poller_;
    QString userId_;
};

}  // namespace hm
