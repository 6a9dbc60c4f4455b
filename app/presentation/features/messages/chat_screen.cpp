#include "presentation/features/messages/chat_screen.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/messaging/chat_messages_state.h"
#include "data/state/messaging/client_chat_messages_state.h"
#include "data/state/messaging/conversation_actions.h"
#include "data/state/messaging/new_message_notifier.h"
#include "data/state/messaging/project_chat_messages_state.h"
#include "data/state/messaging/typing_status_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/company_avatar.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/chat_message_list.h"
#include "presentation/features/messages/message_bubble.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {
enum ChatBodyPage { chatLoadingPage = 0, chatEmptyPage = 1, chatListPage = 2, chatFailurePage = 3 };
}

ChatScreen::ChatScreen(state::ProviderContainer& container, Params params, ChatInput::Hooks inputHooks,
                       QWidget* parent)
    : QWidget(parent), container_(container), params_(std::move(params)) {
    setObjectName(QStringLiteral("chatScreen"));
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("chatHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(
        QStringLiteral("#chatHeader { border-bottom: 1px solid %1; }").arg(scheme.outlineVariant.name()));
    auto* bar = new QHBoxLayout(header);
    bar->setContentsMargins(16, 10, 8, 10);
    bar->setSpacing(12);
    const QString avatarName =
        params_.conversationName.isEmpty() ? QStringLiteral("?") : params_.conversationName;
    bar->addWidget(
        new UserAvatar(params_.otherUserAvatarUrl.value_or(params_.companyLogoUrl.value_or(QString())),
                       avatarName, 18, header));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto* name = new QLabel(params_.conversationName, header);
    name->setObjectName(QStringLiteral("chatTitle"));
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::titleMedium, scheme.onSurface, QFont::DemiBold);
    titles->addWidget(name);
    typing_ = new QLabel(t.typing(), header);
    typing_->setObjectName(QStringLiteral("chatTyping"));
    QFont typingFont = textFont(TextRole::bodySmall);
    typingFont.setItalic(true);
    typing_->setFont(typingFont);
    typing_->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.primary.name()));
    typing_->hide();
    titles->addWidget(typing_);
    bar->addLayout(titles, 1);
    auto* info = new QToolButton(header);
    info->setObjectName(QStringLiteral("chatInfo"));
    info->setAutoRaise(true);
    info->setIcon(glyphIcon(Glyph::infoOutline, 22, scheme.onSurfaceVariant));
    info->setToolTip(t.conversationInfo());
    connect(info, &QToolButton::clicked, this, [this] { showConversationInfo(); });
    bar->addWidget(info);
    if (params_.embedded && params_.onClose) {
        auto* close = new QToolButton(header);
        close->setObjectName(QStringLiteral("chatClose"));
        close->setAutoRaise(true);
        close->setIcon(glyphIcon(Glyph::close, 22, scheme.onSurfaceVariant));
        close->setToolTip(t.close());
        connect(close, &QToolButton::clicked, this, [this] { params_.onClose(); });
        bar->addWidget(close);
    }
    column->addWidget(header);

    body_ = new QStackedWidget(this);
    body_->addWidget(new AppLoader(40, {}, {}, body_));
    auto* empty = new QLabel(t.sendMessageToStart(), body_);
    empty->setObjectName(QStringLiteral("chatEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    styleLabel(empty, TextRole::bodyLarge, scheme.onSurfaceVariant);
    body_->addWidget(empty);
    list_ = new ChatMessageList(
        [this](const QList<Message>& messages, qsizetype index) { return bubbleFor(messages, index); },
        body_);
    body_->addWidget(list_);
    column->addWidget(body_, 1);

    ChatInput::Options input;
    input.onSendText = [this](const QString& text, std::optional<std::vector<qint64>> ids) {
        sendText(text, ids);
    };
    input.onSendImage = [this](const QString& path) {
        thread()->sendImageMessage(path);
        list_->scrollToBottom();
    };
    input.onSendAudio = [this](const QString& path, int seconds) {
        thread()->sendAudioMessage(path, seconds);
        list_->scrollToBottom();
    };
    input.onChanged = [this] {
        // The client chat sends no typing signal: the client's side does not show one.
        if (params_.thread == Thread::conversation)
            container_.read(sendTypingStatusProvider(params_.conversationId))->onTextChanged();
        if (params_.thread == Thread::jobTeam)
            container_.read(sendProjectTypingStatusProvider(params_.conversationId))->onTextChanged();
    };
    input.onCancelReply = [this] { setReplyingTo(std::nullopt); };
    input.enableVoice = true;
    input.enableAttachments = true;
    input_ = new ChatInput(std::move(input), std::move(inputHooks), this);
    column->addWidget(input_);

    watcher_ = new state::Watcher(this);
    watcher_->watch(container_, authProvider, [this](const signin::AuthState& auth) {
        userId_ = auth.user ? auth.user->id : QString();
        userName_ = auth.user ? auth.user->name : QString();
        userAvatar_ = auth.user ? auth.user->avatar.value_or(QString()) : QString();
    });
    const auto repaint = [this](const ChatThreadState&) { render(); };
    const auto showTyping = [this](const TypingState& typing) { typing_->setVisible(typing.isTyping); };
    const QString key = params_.conversationId;
    switch (params_.thread) {
        case Thread::conversation:
            watcher_->watch(container_, chatMessagesProvider(key), repaint);
            watcher_->watch(container_, typingStatusProvider(key), showTyping);
            watcher_->watch(container_, sendTypingStatusProvider(key), [](const auto&) {});
            break;
        case Thread::jobTeam:
            watcher_->watch(container_, projectChatMessagesProvider(key), repaint);
            watcher_->watch(container_, projectTypingStatusProvider(key), showTyping);
            watcher_->watch(container_, sendProjectTypingStatusProvider(key), [](const auto&) {});
            break;
        case Thread::jobClient:
            watcher_->watch(container_, clientChatMessagesProvider(key), repaint);
            watcher_->watch(container_, projectTypingStatusProvider(key), showTyping);
            break;
    }
}

ChatScreen::~ChatScreen() {
    setActive(false);
}

ChatThreadState ChatScreen::threadState() const {
    switch (params_.thread) {
        case Thread::jobTeam:
            return container_.read(projectChatMessagesProvider(params_.conversationId));
        case Thread::jobClient:
            return container_.read(clientChatMessagesProvider(params_.conversationId));
        case Thread::conversation:
            break;
    }
    return container_.read(chatMessagesProvider(params_.conversationId));
}

std::shared_ptr<ChatThreadNotifier> ChatScreen::thread() const {
    switch (params_.thread) {
        case Thread::jobTeam:
            return container_.notifier(projectChatMessagesProvider(params_.conversationId));
        case Thread::jobClient:
            return container_.notifier(clientChatMessagesProvider(params_.conversationId));
        case Thread::conversation:
            break;
    }
    return container_.notifier(chatMessagesProvider(params_.conversationId));
}

QString ChatScreen::typingText() const {
    return typing_->isVisible() ? typing_->text() : QString();
}

void ChatScreen::render() {
    const ChatThreadState current = threadState();
    if (!current.isLoaded && current.messages.isEmpty()) {
        body_->setCurrentIndex(chatLoadingPage);
        return;
    }
    if (current.loadError && current.messages.isEmpty()) {
        delete failure_;
        ErrorStateOptions options;
        options.message = *current.loadError;
        options.onRetry = [this] { thread()->refresh(); };
        failure_ = new ErrorState(options, body_);
        body_->insertWidget(chatFailurePage, failure_);
        body_->setCurrentWidget(failure_);
        return;
    }
    if (current.messages.isEmpty()) {
        body_->setCurrentIndex(chatEmptyPage);
        return;
    }
    list_->setMessages(current.messages);
    body_->setCurrentIndex(chatListPage);
}

MessageBubble* ChatScreen::bubbleFor(const QList<Message>& messages, qsizetype index) {
    const Message& message = messages[index];
    const bool mine = !userId_.isEmpty() && message.senderUserId == userId_;
    MessageBubble::Options options;
    options.message = message;
    options.isMe = mine;
    options.senderName = mine ? userName_ : params_.conversationName;
    options.senderAvatarUrl =
        mine ? userAvatar_ : params_.otherUserAvatarUrl.value_or(params_.companyLogoUrl.value_or(QString()));
    options.isFirstInGroup = index == 0 || messages[index - 1].senderUserId != message.senderUserId;
    const QString id = message.id;
    options.onReply = [this, message] { setReplyingTo(message); };
    options.onRetry = [this, id] { thread()->retryMessage(id); };
    return new MessageBubble(std::move(options));
}

void ChatScreen::setReplyingTo(std::optional<Message> message) {
    replyingTo_ = std::move(message);
    input_->setReplyingTo(replyingTo_);
}

void ChatScreen::sendText(const QString& text, std::optional<std::vector<qint64>> mentionedUserIds) {
    std::optional<RepliedMessage> quoted;
    std::optional<QString> quotedId;
    if (replyingTo_) {
        RepliedMessage replied;
        replied.id = replyingTo_->id;
        replied.content = replyingTo_->content;
        replied.type = enumJsonText(replyingTo_->type);
        replied.senderUserId = replyingTo_->senderUserId;
        replied.senderUser = replyingTo_->senderUser;
        replied.senderClientId = replyingTo_->senderClientId;
        replied.senderClient = replyingTo_->senderClient;
        quoted = replied;
        quotedId = replyingTo_->id;
    }
    thread()->sendMessage(text, std::move(mentionedUserIds), quoted, quotedId);
    if (replyingTo_) setReplyingTo(std::nullopt);
    list_->scrollToBottom();
}

void ChatScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setActive(true);
    if (opened_) return;
    opened_ = true;
    if (params_.thread == Thread::conversation) {
        ConversationActions::markOpened(container_, params_.conversationId, QPointer<QObject>(this));
    } else {
        ConversationActions::markJobChatOpened(container_, params_.conversationId,
                                               params_.thread == Thread::jobTeam, QPointer<QObject>(this));
    }
}

void ChatScreen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    setActive(false);
}

void ChatScreen::setActive(bool active) {
    if (active == active_ || params_.thread != Thread::conversation) return;
    active_ = active;
    const auto watcher = container_.notifier(newMessageProvider);
    if (active) {
        watcher->activeConversationId = params_.conversationId;
    } else if (watcher->activeConversationId == params_.conversationId) {
        watcher->activeConversationId.reset();
    }
}

void ChatScreen::showConversationInfo() {
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("conversationInfo"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(t.conversationInfo());
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 24, 24, 24);
    auto* title = new QLabel(t.conversationInfo(), dialog);
    styleLabel(title, TextRole::headlineSmall, scheme.onSurface, QFont::Bold);
    column->addWidget(title);
    column->addSpacing(24);
    auto* row = new QHBoxLayout;
    row->addWidget(
        new CompanyAvatar(params_.companyLogoUrl.value_or(QString()), params_.conversationName, 40, dialog));
    row->addSpacing(16);
    auto* texts = new QVBoxLayout;
    auto* name = new QLabel(params_.conversationName, dialog);
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::titleLarge, scheme.onSurface, QFont::DemiBold);
    texts->addWidget(name);
    auto* kind = new QLabel(t.company(), dialog);
    styleLabel(kind, TextRole::bodyMedium, scheme.onSurfaceVariant);
    texts->addWidget(kind);
    row->addLayout(texts, 1);
    column->addLayout(row);
    column->addSpacing(48);
    auto* close = new QPushButton(t.close(), dialog);
    connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    column->addWidget(close);
    dialog->setMinimumWidth(360);
    dialog->open();
}

}  // namespace hm
