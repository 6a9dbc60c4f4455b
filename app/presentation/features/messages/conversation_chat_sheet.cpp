#include "presentation/features/messages/conversation_chat_sheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"
#include "presentation/common/actions/labeled_icon_action.h"
#include "presentation/common/controls/elided_label.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/chat_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/chat_sheet_header.h"
#include "presentation/features/messages/group_avatar.h"
#include "presentation/features/messages/group_info_sheet.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ConversationChatSheet::Params ConversationChatSheet::paramsFor(const Conversation& conversation,
                                                               const QString& name) {
    Params params;
    params.conversationId = conversation.id;
    params.name = name;
    params.isGroup = conversation.type == ConversationType::group;
    params.avatarUrl = params.isGroup
                           ? conversation.avatarUrl
                           : (conversation.otherUser ? conversation.otherUser->avatar : std::nullopt);
    if (!params.isGroup && !params.avatarUrl && conversation.otherCompany)
        params.avatarUrl = conversation.otherCompany->logo;
    params.piece = conversation.piece;
    params.createdBy = conversation.createdBy;
    params.participants =
        QList<ConversationUser>(conversation.participants.begin(), conversation.participants.end());
    return params;
}

ConversationChatSheet::ConversationChatSheet(state::ProviderContainer& container, Params params,
                                             ChatInput::Hooks inputHooks, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , params_(std::move(params))
    , displayName_(params_.name)
    , avatarUrl_(params_.avatarUrl)
    , participants_(params_.participants) {
    setObjectName(QStringLiteral("conversationChatSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    ChatScreen::Params chat;
    chat.thread = ChatScreen::Thread::conversation;
    chat.conversationId = params_.conversationId;
    chat.conversationName = params_.name;
    chat.otherUserAvatarUrl = params_.avatarUrl;
    chat.embedded = params_.embedded;
    chat.onClose = params_.onClose;
    // This sheet answers no single message: no swipe, no reply banner.
    chat.offerReply = false;
    if (params_.isGroup) chat.mentionParticipants = participants_;
    chat.header = [this](const ChatScreen::HeaderContext& context) { return buildHeader(context); };
    chat_ = new ChatScreen(container_, std::move(chat), std::move(inputHooks), this);
    chat_->setTypingListener([this](bool typing) {
        if (secondLine_) secondLine_->setVisible(!typing);
    });
    column->addWidget(chat_);
}

void ConversationChatSheet::showAsSheet(state::ProviderContainer& container, QWidget* window, Params params) {
    params.embedded = false;
    params.onClose = nullptr;
    const QString title = params.name;
    chat_sheet_header::showSheet(new ConversationChatSheet(container, std::move(params)), window, title);
}

bool ConversationChatSheet::isCreator() const {
    if (!params_.createdBy) return false;
    const signin::AuthState auth = container_.read(authProvider);
    return auth.user && auth.user->id == *params_.createdBy;
}

QWidget* ConversationChatSheet::buildHeader(const ChatScreen::HeaderContext& context) {
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* header = new QWidget(context.parent);
    header->setObjectName(QStringLiteral("conversationChatHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 10, 8, 10);
    row->setSpacing(10);
    auto* avatarHolder = new QWidget(header);
    avatarHolder->setFixedSize(36, 36);
    new QVBoxLayout(avatarHolder);
    avatarHolder->layout()->setContentsMargins(0, 0, 0, 0);
    avatarSlot_ = avatarHolder;
    row->addWidget(avatarHolder);
    // A group's name block opens its information sheet.
    QWidget* block = nullptr;
    if (params_.isGroup) {
        auto* tappable = new TappableRow(false, header);
        tappable->setCursor(Qt::PointingHandCursor);
        connect(tappable, &TappableRow::clicked, this, [this] { showGroupInfo(); });
        block = tappable;
    } else {
        block = new QWidget(header);
    }
    auto* texts = new QVBoxLayout(block);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    title_ = new ElidedLabel(displayName_, block);
    title_->setObjectName(QStringLiteral("chatTitle"));
    styleLabel(title_, TextRole::titleMedium, scheme.onSurface, QFont::DemiBold);
    texts->addWidget(title_);
    context.typing->setParent(block);
    texts->addWidget(context.typing);
    if (params_.isGroup) {
        count_ = new QLabel(block);
        count_->setObjectName(QStringLiteral("chatParticipantCount"));
        styleLabel(count_, TextRole::bodySmall, scheme.onSurfaceVariant);
        texts->addWidget(count_);
        secondLine_ = count_.data();
    } else if (params_.piece) {
        auto* piece = new QWidget(block);
        piece->setObjectName(QStringLiteral("chatPieceLine"));
        auto* pieceRow = new QHBoxLayout(piece);
        pieceRow->setContentsMargins(0, 0, 0, 0);
        pieceRow->setSpacing(3);
        auto* cube = new QLabel(piece);
        cube->setPixmap(glyphPixmap(Glyph::viewInAr, 12, scheme.onSurfaceVariant));
        pieceRow->addWidget(cube);
        auto* text = new ElidedLabel(t.aboutPiece() + QStringLiteral(": ") + params_.piece->title, piece);
        styleLabel(text, TextRole::bodySmall, scheme.onSurfaceVariant);
        pieceRow->addWidget(text, 1);
        texts->addWidget(piece);
        secondLine_ = piece;
    }
    row->addWidget(block, 1);
    if (params_.isGroup)
        row->addWidget(new LabeledIconAction(
            Glyph::infoOutline, t.groupInfo(), [this] { showGroupInfo(); }, header));
    QToolButton* search =
        chat_sheet_header::iconButton(Glyph::search, t.searchMessages(), "chatSearch", header);
    QObject::connect(search, &QToolButton::clicked, header, [toggle = context.toggleSearch] { toggle(); });
    row->addWidget(search);
    QToolButton* close = chat_sheet_header::iconButton(Glyph::close, t.close(), "chatClose", header);
    QObject::connect(close, &QToolButton::clicked, header,
                     [this] { chat_sheet_header::closeChat(this, params_.onClose); });
    row->addWidget(close);
    refreshHeader();
    return header;
}

void ConversationChatSheet::refreshHeader() {
    if (title_) title_->setFullText(displayName_);
    if (count_) count_->setText(uiTexts().nParticipants(int(participants_.size())));
    if (!avatarSlot_) return;
    QLayout* holder = avatarSlot_->layout();
    while (QLayoutItem* item = holder->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (params_.isGroup) {
        holder->addWidget(new GroupAvatar(avatarUrl_.value_or(QString()), 18, avatarSlot_));
    } else {
        holder->addWidget(new UserAvatar(avatarUrl_.value_or(QString()), displayName_, 18, avatarSlot_));
    }
}

void ConversationChatSheet::participantRemoved(const QString& userId) {
    participants_.removeIf([&userId](const ConversationUser& user) { return user.id == userId; });
    chat_->setMentionParticipants(participants_);
    refreshHeader();
}

void ConversationChatSheet::participantAdded(const ConversationUser& user) {
    const bool known = std::any_of(participants_.begin(), participants_.end(),
                                   [&user](const ConversationUser& listed) { return listed.id == user.id; });
    if (!known) participants_.append(user);
    chat_->setMentionParticipants(participants_);
    refreshHeader();
}

void ConversationChatSheet::groupUpdated(const std::optional<QString>& name,
                                         const std::optional<QString>& avatarUrl) {
    if (name) displayName_ = *name;
    if (avatarUrl) avatarUrl_ = *avatarUrl;
    refreshHeader();
}

void ConversationChatSheet::showGroupInfo() {
    GroupInfoSheet::Params params;
    params.conversationId = params_.conversationId;
    params.name = displayName_;
    params.avatarUrl = avatarUrl_;
    params.participants = participants_;
    params.createdBy = params_.createdBy;
    params.isCreator = isCreator();
    QPointer<ConversationChatSheet> self(this);
    params.onParticipantRemoved = [self](const QString& id) {
        if (self) self->participantRemoved(id);
    };
    params.onParticipantAdded = [self](const ConversationUser& user) {
        if (self) self->participantAdded(user);
    };
    params.onGroupUpdated = [self](const std::optional<QString>& name, const std::optional<QString>& avatar) {
        if (self) self->groupUpdated(name, avatar);
    };
    auto* sheet = new GroupInfoSheet(container_, std::move(params), {}, window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

}  // namespace hm
