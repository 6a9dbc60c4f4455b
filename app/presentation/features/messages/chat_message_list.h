#pragma once

#include <QList>
#include <QScrollArea>
#include <functional>

#include "data/models/message.h"

class QVBoxLayout;

namespace hm {

class MessageBubble;

// The scrolling thread of a chat, oldest message at the top. Only the newest messages are built at first
// and older ones a page at a time as the reader nears the top, so a long conversation opens as fast as a
// short one. An unchanged beginning is kept and only the changed end is rebuilt, so a poll that adds one
// message does not redraw the thread, and the view follows new messages while it stands at the bottom.
class ChatMessageList : public QScrollArea {
public:
    using BubbleFactory = std::function<MessageBubble*(const QList<Message>& messages, qsizetype index)>;
    // How many messages are built at once: at the start, and each time the reader nears the top.
    static constexpr qsizetype kPage = 60;

    explicit ChatMessageList(BubbleFactory factory, QWidget* parent = nullptr);

    void setMessages(const QList<Message>& messages);
    // The bubbles built so far, oldest first (the newest messages' at least).
    QList<MessageBubble*> bubbles() const { return bubbles_; }
    // The index in the thread of the oldest message built.
    qsizetype firstBuilt() const { return firstBuilt_; }
    // Builds the next older page above the shown ones, keeping the view where it is; false when the
    // thread's beginning is already built.
    bool buildOlder();
    void scrollToBottom();
    bool isAtBottom() const;

private:
    void rebuildFrom(qsizetype first);

    BubbleFactory factory_;
    QWidget* content_;
    QVBoxLayout* column_;
    QList<Message> shown_;
    QList<MessageBubble*> bubbles_;
    // The blocks of older bubbles built on the way up, each a page.
    QList<QWidget*> pages_;
    qsizetype firstBuilt_ = 0;
};

}  // namespace hm
