#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "data/models/conversation.h"

class QLabel;
class QStackedWidget;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state
class ChatInput;
class ChatMessageList;
class MessageBubble;
class ModerationMenu;

// One website chat inside the floating live-chat panel: a header in the primary colour (back when the
// panel lists several chats, visitor details, moderation, minimise), the thread and a text-only composer.
class LiveChatView : public QWidget {
public:
    LiveChatView(state::ProviderContainer& container, const Conversation& chat,
                 std::function<void()> minimize, std::function<void()> back, QWidget* parent = nullptr);

    const QString& chatId() const { return chat_.id; }
    void setConversation(const Conversation& chat);
    ChatMessageList* messageList() const { return list_; }
    ChatInput* input() const { return input_; }
    ModerationMenu* moderation() const { return moderation_; }
    bool offersBack() const { return static_cast<bool>(back_); }
    void showVisitorInfo();

private:
    void render();
    MessageBubble* bubbleFor(const QList<Message>& messages, qsizetype index);

    state::ProviderContainer& container_;
    Conversation chat_;
    std::function<void()> back_;
    state::Watcher* watcher_;
    QLabel* title_;
    QStackedWidget* body_;
    ChatMessageList* list_;
    ChatInput* input_;
    ModerationMenu* moderation_;
    QString userId_;
    QString userName_;
    QString userAvatar_;
};

}  // namespace hm
