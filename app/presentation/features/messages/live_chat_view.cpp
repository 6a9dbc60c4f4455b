#include "presentation/features/messages/live_chat_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/messaging/chat_messages_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/chat_input.h"
#include "presentation/features/messages/chat_message_list.h"
#include "presentation/features/messages/live_chat_rules.h"
#include "presentation/features/messages/message_bubble.h"
#include "presentation/features/messages/moderation_menu.h"
#include "presentation/features/messages/visitor_info_sheet.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

enum LiveChatBodyPage { liveChatLoadingPage = 0, liveChatEmptyPage = 1, liveChatListPage = 2 };

QToolButton* liveChatHeaderButton(char16_t icon, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(glyphIcon(icon, 20, Qt::white));
    button->setToolTip(tip);
    return button;
}

}  // namespace

LiveChatView::LiveChatView(state::ProviderContainer& container, const Conversation& chat,
                           std::function<void()> minimize, std::function<void()> back, QWidget* parent)
    : QWidget(parent), container_(container), chat_(chat), back_(std::move(back)) {
    setObjectName(QStringLiteral("liveChatView"));
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("liveChatHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("#liveChatHeader { background: %1; }").arg(scheme.primary.name()));
    auto* bar = new QHBoxLayout(header);
    bar->setContentsMargins(6, 6, 6, 6);
    bar->setSpacing(4);
    if (back_) {
        QToolButton* backButton = liveChatHeaderButton(Glyph::arrowBack, t.back(), header);
        backButton->setObjectName(QStringLiteral("liveChatBack"));
        connect(backButton, &QToolButton::clicked, this, [this] { back_(); });
        bar->addWidget(backButton);
    } else {
        auto* agent = new QLabel(header);
        agent->setPixmap(glyphPixmap(Glyph::supportAgent, 20, Qt::white));
        agent->setContentsMargins(6, 0, 4, 0);
        bar->addWidget(agent);
    }
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    title_ = new QLabel(live_chat::displayName(chat_, t), header);
    title_->setObjectName(QStringLiteral("liveChatTitle"));
    title_->setTextFormat(Qt::PlainText);
    styleLabel(title_, TextRole::titleSmall, Qt::white, QFont::Bold);
    titles->addWidget(title_);
    auto* subtitle = new QLabel(t.liveChat(), header);
    QColor faded(Qt::white);
    faded.setAlphaF(0.7);
    styleLabel(subtitle, TextRole::bodySmall, faded);
    titles->addWidget(subtitle);
    bar->addLayout(titles, 1);
    QToolButton* info = liveChatHeaderButton(Glyph::infoOutline, t.conversationInfo(), header);
    info->setObjectName(QStringLiteral("liveChatInfo"));
    connect(info, &QToolButton::clicked, this, [this] { showVisitorInfo(); });
    bar->addWidget(info);
    moderation_ = new ModerationMenu(container_, chat_, {}, header);
    bar->addWidget(moderation_);
    QToolButton* minimizeButton = liveChatHeaderButton(Glyph::remove, t.minimize(), header);
    minimizeButton->setObjectName(QStringLiteral("liveChatMinimize"));
    connect(minimizeButton, &QToolButton::clicked, this, [minimize] {
        if (minimize) minimize();
    });
    bar->addWidget(minimizeButton);
    column->addWidget(header);

    body_ = new QStackedWidget(this);
    body_->addWidget(new AppLoader(40, {}, {}, body_));
    auto* empty = new QLabel(t.sendMessageToStart(), body_);
    empty->setObjectName(QStringLiteral("liveChatEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    styleLabel(empty, TextRole::bodyMedium, scheme.onSurfaceVariant);
    body_->addWidget(empty);
    list_ = new ChatMessageList(
        [this](const QList<Message>& messages, qsizetype index) { return bubbleFor(messages, index); },
        body_);
    body_->addWidget(list_);
    column->addWidget(body_, 1);

    ChatInput::Options options;
    const QString id = chat_.id;
    options.onSendText = [this, id](const QString& text, std::optional<std::vector<qint64>>) {
        container_.notifier(chatMessagesProvider(id))->sendMessage(text);
        list_->scrollToBottom();
    };
    input_ = new ChatInput(std::move(options), {}, this);
    column->addWidget(input_);

    watcher_ = new state::Watcher(this);
    watcher_->watch(container_, authProvider, [this](const signin::AuthState& auth) {
        userId_ = auth.user ? auth.user->id : QString();
        userName_ = auth.user ? auth.user->name : QString();
        userAvatar_ = auth.user ? auth.user->avatar.value_or(QString()) : QString();
    });
    watcher_->watch(container_, chatMessagesProvider(id), [this](const ChatThreadState&) { render(); });
    render();
}

void LiveChatView::setConversation(const Conversation& chat) {
    if (chat.id != chat_.id) return;
    chat_ = chat;
    title_->setText(live_chat::displayName(chat_, uiTexts()));
    moderation_->setConversation(chat_);
}

void LiveChatView::render() {
    const ChatThreadState current = container_.read(chatMessagesProvider(chat_.id));
    if (current.messages.isEmpty()) {
        body_->setCurrentIndex(current.isLoaded ? liveChatEmptyPage : liveChatLoadingPage);
        return;
    }
    list_->setMessages(current.messages);
    body_->setCurrentIndex(liveChatListPage);
}

MessageBubble* LiveChatView::bubbleFor(const QList<Message>& messages, qsizetype index) {
    const Message& message = messages[index];
    const bool mine = !userId_.isEmpty() && message.senderUserId == userId_;
    MessageBubble::Options options;
    options.message = message;
    options.isMe = mine;
    if (mine) {
        options.senderName = userName_;
        options.senderAvatarUrl = userAvatar_;
    } else {
        options.senderName =
            message.senderUser ? message.senderUser->name : live_chat::displayName(chat_, uiTexts());
        options.senderAvatarUrl =
            message.senderUser ? message.senderUser->avatar.value_or(QString()) : QString();
    }
    options.isFirstInGroup = index == 0 || messages[index - 1].senderUserId != message.senderUserId;
    const QString id = message.id;
    const QString chatId = chat_.id;
    options.onRetry = [this, chatId, id] {
        container_.notifier(chatMessagesProvider(chatId))->retryMessage(id);
    };
    return new MessageBubble(std::move(options));
}

void LiveChatView::showVisitorInfo() {
    auto* sheet = new VisitorInfoSheet(chat_, window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

}  // namespace hm
