#include "presentation/features/messages/chat_message_list.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "presentation/features/messages/message_bubble.h"

namespace hm {

namespace {
// How close to the top the reader comes before older messages are built.
constexpr int kOlderMessagesMargin = 80;
}  // namespace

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
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value <= kOlderMessagesMargin && firstBuilt_ > 0 && verticalScrollBar()->maximum() > 0)
            buildOlder();
    });
}

bool ChatMessageList::isAtBottom() const {
    const QScrollBar* bar = verticalScrollBar();
    return bar->value() >= bar->maximum() - 24;
}

void ChatMessageList::rebuildFrom(qsizetype first) {
    // Bubbles from `first` on are made again; a bubble depends only on the message before it (the run of
    // one sender), so what follows a change is rebuilt and what precedes it stays.
    const qsizetype keepBubbles = std::max<qsizetype>(0, first - firstBuilt_);
    while (bubbles_.size() > keepBubbles) {
        MessageBubble* bubble = bubbles_.takeLast();
        column_->removeWidget(bubble);
        bubble->deleteLater();
    }
    for (qsizetype index = firstBuilt_ + bubbles_.size(); index < shown_.size(); ++index) {
        MessageBubble* bubble = factory_(shown_, index);
        bubble->setParent(content_);
        column_->addWidget(bubble);
        bubbles_.append(bubble);
    }
}

void ChatMessageList::setMessages(const QList<Message>& messages) {
    qsizetype keep = 0;
    while (keep < shown_.size() && keep < messages.size() && shown_[keep] == messages[keep]) ++keep;
    if (keep == shown_.size() && keep == messages.size()) return;
    const bool follow = isAtBottom() || messages.size() > shown_.size();
    shown_ = messages;
    if (keep < firstBuilt_ || bubbles_.isEmpty()) {
        // A change above what is built (or a first fill): start again from the newest page.
        for (MessageBubble* bubble : std::as_const(bubbles_)) {
            column_->removeWidget(bubble);
            bubble->deleteLater();
        }
        bubbles_.clear();
        for (QWidget* page : std::as_const(pages_)) {
            column_->removeWidget(page);
            page->hide();
            page->deleteLater();
        }
        pages_.clear();
        firstBuilt_ = std::max<qsizetype>(0, messages.size() - kPage);
        rebuildFrom(firstBuilt_);
    } else {
        rebuildFrom(keep);
    }
    if (follow) scrollToBottom();
}

bool ChatMessageList::buildOlder() {
    if (firstBuilt_ == 0) return false;
    QScrollBar* bar = verticalScrollBar();
    const int fromBottom = bar->maximum() - bar->value();
    const qsizetype first = std::max<qsizetype>(0, firstBuilt_ - kPage);
    // The page goes into the column as one block: a bubble shown in the column on its own would lay out
    // the whole column again, once per bubble, and a long thread has thousands of them.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("chatOlderPage"));
    auto* pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->setSpacing(column_->spacing());
    QList<MessageBubble*> older;
    for (qsizetype index = first; index < firstBuilt_; ++index) {
        MessageBubble* bubble = factory_(shown_, index);
        pageColumn->addWidget(bubble);
        older.append(bubble);
    }
    // After the stretch that keeps a short thread at the bottom.
    column_->insertWidget(1, page);
    page->show();
    pages_.append(page);
    firstBuilt_ = first;
    bubbles_ = older + bubbles_;
    // The same messages stay under the reader's eyes: the view keeps its distance from the bottom, now
    // and once the layout has settled.
    column_->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    bar->setValue(bar->maximum() - fromBottom);
    QTimer::singleShot(0, this, [this, fromBottom] {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum() - fromBottom);
    });
    return true;
}

void ChatMessageList::scrollToBottom() {
    // After the layout has placed the new bubbles.
    QTimer::singleShot(100, this, [this] { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); });
}

}  // namespace hm
