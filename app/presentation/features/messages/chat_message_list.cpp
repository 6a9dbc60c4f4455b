#include "presentation/features/messages/chat_message_list.h"

#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "presentation/features/messages/message_bubble.h"

namespace hm {

ChatMessageList::ChatMessageList(BubbleFactory factory, QWidget* parent)
    : QScrollArea(parent), factory_(std::move(factory)) {
    setObjectName(QStringLiteral("chatMessageList"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("chatMessageColumn"));
    column_ = new QVBoxLayout(content_);
    column_->setContentsMargins(16, 16, 16, 16);
    column_->setSpacing(0);
    column_->addStretch(1);
    setWidget(content_);
    viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
}

bool ChatMessageList::isAtBottom() const {
    const QScrollBar* bar = verticalScrollBar();
    return bar->value() >= bar->maximum() - 24;
}

void ChatMessageList::setMessages(const QList<Message>& messages) {
    // Everything before the first changed position stays on screen as it is; a bubble depends only on the
    // message before it (the run of one sender), so what follows a change is rebuilt.
    qsizetype keep = 0;
    while (keep < shown_.size() && keep < messages.size() && shown_[keep] == messages[keep]) ++keep;
    if (keep == shown_.size() && keep == messages.size()) return;
    const bool follow = isAtBottom() || messages.size() > shown_.size();
    while (bubbles_.size() > keep) {
        MessageBubble* bubble = bubbles_.takeLast();
        column_->removeWidget(bubble);
        bubble->deleteLater();
    }
    for (qsizetype index = keep; index < messages.size(); ++index) {
        MessageBubble* bubble = factory_(messages, index);
        bubble->setParent(content_);
        column_->addWidget(bubble);
        bubbles_.append(bubble);
    }
    shown_ = messages;
    if (follow) scrollToBottom();
}

void ChatMessageList::scrollToBottom() {
    // After the layout has placed the new bubbles.
    QTimer::singleShot(100, this, [this] { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); });
}

}  // namespace hm
