#include "presentation/features/messages/chat_screen.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/messaging/chat_messages_state.h"
#include "data/state/messaging/client_chat_messages_state.h"
#include "data/state/messaging/conversation_actions.h"
#include "data/state/messaging/new_message_notifier.h"
#include "data/state/messaging/project_chat_messages_state.h"
#include "data/state/messaging/typing_status_state.h"
#include "data/state/team/team_members_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/company_avatar.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/chat_message_list.h"
#include "presentation/features/messages/chat_sheet_scaffold.h"
#include "presentation/features/messages/deleted_project_composer.h"
#include "presentation/features/messages/message_bubble.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ChatScreen::ChatScreen(state::ProviderContainer& container, Params params, ChatInput::Hooks inputHooks,
                       QWidget* parent)
    : QWidget(parent), container_(container), params_(std::move(params)) {
    setObjectName(QStringLiteral("chatScreen"));
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    scaffold_ = new ChatSheetScaffold([this](const QList<Message>& shown, qsizetype index,
                                             bool opensRun) { return bubbleFor(shown, index, opensRun); },
                                      params_.emptyIcon, this);
    column->addWidget(scaffold_);

    typing_ = new QLabel(t.typing(), this);
    typing_->setObjectName(QStringLiteral("chatTyping"));
    QFont typingFont = textFont(TextRole::bodySmall);
    typingFont.setItalic(true);
    typing_->setFont(typingFont);
    typing_->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.primary.name()));
    typing_->hide();
    HeaderContext context{scaffold_, [this] { scaffold_->toggleSearch(); }, typing_};
    scaffold_->setHeader(params_.header ? params_.header(context) : buildHeader(context));
    if (params_.subHeader) scaffold_->setSubHeader(params_.subHeader(scaffold_));

    ChatInput::Options input;
    input.onSendText = [this](const QString& text, std::optional<std::vector<qint64>> ids) {
        sendText(text, ids);
    };
    input.onSendImage = [this](const QString& path) {
        thread()->sendImageMessage(path);
        scaffold_->scrollToBottom();
    };
    input.onSendAudio = [this](const QString& path, int seconds) {
        thread()->sendAudioMessage(path, seconds);
        scaffold_->scrollToBottom();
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
    // Mentions appear once the team has loaded.
    input.enableMentions = true;
    input_ = new ChatInput(std::move(input), std::move(inputHooks), this);
    if (params_.isProjectDeleted) {
        input_->hide();
        scaffold_->setComposer(new DeletedProjectComposer(this));
    } else {
        scaffold_->setComposer(input_);
    }

    watcher_ = new state::Watcher(this);
    watcher_->watch(container_, authProvider, [this](const signin::AuthState& auth) {
        userId_ = auth.user ? auth.user->id : QString();
        userName_ = auth.user ? auth.user->name : QString();
        userAvatar_ = auth.user ? auth.user->avatar.value_or(QString()) : QString();
        input_->setCurrentUserId(userId_);
    });
    const signin::AuthState auth = container_.read(authProvider);
    if (auth.user && auth.user->company) {
        companyId_ = auth.user->company->id;
        watcher_->watch(container_, teamMembersProvider(companyId_),
                        [this](const state::AsyncValue<QList<TeamMember>>& members) {
                            team_ = members.hasValue() ? std::optional(members.value()) : std::nullopt;
                            refreshMentions();
                        });
    }
    const auto repaint = [this](const ChatThreadState&) { render(); };
    const auto showTyping = [this](const TypingState& typing) {
        typing_->setVisible(typing.isTyping);
        if (typingListener_) typingListener_(typing.isTyping);
    };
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
    render();
}

QWidget* ChatScreen::buildHeader(const HeaderContext& context) {
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* header = new QWidget(context.parent);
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
    context.typing->setParent(header);
    titles->addWidget(context.typing);
    bar->addLayout(titles, 1);
    auto* search = new QToolButton(header);
    search->setObjectName(QStringLiteral("chatSearch"));
    search->setAutoRaise(true);
    search->setIcon(glyphIcon(Glyph::search, 22, scheme.onSurfaceVariant));
    search->setToolTip(t.searchMessages());
    connect(search, &QToolButton::clicked, this, [toggle = context.toggleSearch] { toggle(); });
    bar->addWidget(search);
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
    return header;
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
    ChatSheetScaffold::Thread shown;
    shown.messages = current.messages;
    // A failed first load ends the loader: it shows the failure with its retry instead.
    shown.isLoaded = current.isLoaded || current.loadError.has_value();
    // A failed poll leaves the messages already shown on screen.
    if (current.messages.isEmpty()) shown.errorMessage = current.loadError;
    shown.onRetry = [this] { thread()->refresh(); };
    scaffold_->setThread(std::move(shown));
}

QString ChatScreen::senderNameOf(const Message& message, const QString& fallback) {
    if (message.senderUser && !message.senderUser->name.isEmpty()) return message.senderUser->name;
    if (message.senderClient && !message.senderClient->name.isEmpty()) return message.senderClient->name;
    if (message.sender && !message.sender->name.isEmpty()) return message.sender->name;
    return fallback;
}

ChatMessageList* ChatScreen::messageList() const {
    return scaffold_->messageList();
}

void ChatScreen::setTypingListener(std::function<void(bool typing)> listener) {
    typingListener_ = std::move(listener);
}

void ChatScreen::setMentionParticipants(const QList<ConversationUser>& participants) {
    params_.mentionParticipants = participants;
    refreshMentions();
}

void ChatScreen::refreshMentions() {
    if (!team_) return;
    QList<TeamMember> members;
    for (const TeamMember& member : *team_) {
        if (params_.mentionParticipants) {
            const bool inGroup =
                std::any_of(params_.mentionParticipants->begin(), params_.mentionParticipants->end(),
                            [&member](const ConversationUser& user) { return user.id == member.userId; });
            if (!inGroup) continue;
        }
        members.append(member);
    }
    input_->setMentionMembers(members);
}

MessageBubble* ChatScreen::bubbleFor(const QList<Message>& messages, qsizetype index, bool opensRun) {
    const Message& message = messages[index];
    const bool mine = message.isMine || (!userId_.isEmpty() && message.senderUserId == userId_);
    const QString fallbackAvatar =
        params_.otherUserAvatarUrl.value_or(params_.companyLogoUrl.value_or(QString()));
    MessageBubble::Options options;
    options.message = message;
    options.isMe = mine;
    if (mine) {
        options.senderName = userName_;
        options.senderAvatarUrl = userAvatar_;
    } else if (params_.thread == Thread::conversation) {
        options.senderName = senderNameOf(message, params_.conversationName);
        options.senderAvatarUrl =
            message.senderUser ? message.senderUser->avatar.value_or(fallbackAvatar) : fallbackAvatar;
    } else {
        options.senderName = senderNameOf(message, QStringLiteral("Unknown"));
        if (message.senderUser)
            options.senderAvatarUrl = message.senderUser->avatar.value_or(QString());
        else if (message.senderClient)
            options.senderAvatarUrl = message.senderClient->avatar.value_or(QString());
        // In a job's chats several people write: a run names its sender.
        options.showSenderName = opensRun;
    }
    options.isFirstInGroup = opensRun;
    // The first message of a website chat, when the visitor wrote it.
    if (params_.markFirstVisitorMessage && !mine) {
        const ChatThreadState whole = threadState();
        options.showFirstMessageBadge = !whole.messages.isEmpty() && whole.messages.first().id == message.id;
    }
    const QString id = message.id;
    if (params_.offerReply) options.onReply = [this, message] { setReplyingTo(message); };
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
    scaffold_->scrollToBottom();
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
