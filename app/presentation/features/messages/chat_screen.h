#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/message.h"
#include "data/state/messaging/chat_thread_notifier.h"
#include "presentation/features/messages/chat_input.h"

class QLabel;
class QStackedWidget;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state
class ChatMessageList;
class MessageBubble;

// One conversation on a page of its own (or in the inbox's detail pane): the thread with who is typing,
// the composer with replies, photos and voice notes, and who the other party is. Opening it marks the
// conversation read at once on screen and then on the backend, and its new messages raise no banner while
// it is shown.
class ChatScreen : public QWidget {
public:
    // A conversation, or one of a job's two chats (then `conversationId` is the job's id).
    enum class Thread { conversation, jobTeam, jobClient };
    struct Params {
        Thread thread = Thread::conversation;
        QString conversationId;
        QString conversationName;
        std::optional<QString> companyLogoUrl;
        std::optional<QString> otherUserAvatarUrl;
        bool embedded = false;
        std::function<void()> onClose;
    };
    ChatScreen(state::ProviderContainer& container, Params params, ChatInput::Hooks inputHooks = {},
               QWidget* parent = nullptr);
    ~ChatScreen() override;

    ChatInput* input() const { return input_; }
    ChatMessageList* messageList() const { return list_; }
    QString typingText() const;
    const std::optional<Message>& replyingTo() const { return replyingTo_; }
    void setReplyingTo(std::optional<Message> message);
    void showConversationInfo();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    ChatThreadState threadState() const;
    std::shared_ptr<ChatThreadNotifier> thread() const;
    void render();
    MessageBubble* bubbleFor(const QList<Message>& messages, qsizetype index);
    void sendText(const QString& text, std::optional<std::vector<qint64>> mentionedUserIds);
    void setActive(bool active);

    state::ProviderContainer& container_;
    Params params_;
    state::Watcher* watcher_;
    QLabel* typing_;
    QStackedWidget* body_;
    ChatMessageList* list_;
    QWidget* failure_ = nullptr;
    ChatInput* input_;
    std::optional<Message> replyingTo_;
    QString userId_;
    QString userName_;
    QString userAvatar_;
    bool opened_ = false;
    bool active_ = false;
};

}  // namespace hm
