#pragma once

#include <QList>
#include <QScrollArea>
#include <functional>

#include "data/models/message.h"

class QVBoxLayout;

namespace hm {

class MessageBubble;

// The scrolling thread of a chat, oldest message at the top. An unchanged beginning is kept and only the
// changed end is rebuilt, so a poll that adds one message does not redraw the thread, and the view follows
// new messages while it stands at the bottom.
class ChatMessageList : public QScrollArea {
public:
    using BubbleFactory = std::function<MessageBubble*(const QList<Message>& messages, qsizetype index)>;

    explicit ChatMessageList(BubbleFactory factory, QWidget* parent = nullptr);

    void setMessages(const QList<Message>& messages);
    QList<MessageBubble*> bubbles() const { return bubbles_; }
    void scrollToBottom();
    bool isAtBottom() const;

private:
    BubbleFactory factory_;
    QWidget* content_;
    QVBoxLayout* column_;
    QList<Message> shown_;
    QList<MessageBubble*> bubbles_;
};

}  // namespace hm
