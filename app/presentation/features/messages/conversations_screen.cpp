#include "presentation/features/messages/conversations_screen.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/messaging/conversation_actions.h"
#include "data/state/messaging/conversation_list_notifier.h"
#include "data/state/messaging/conversations_state.h"
#include "presentation/common/cards/tabbed_list_card.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/chat_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/glass_master_detail.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/archived_conversations_sheet.h"
#include "presentation/features/messages/chat_sheet_header.h"
#include "presentation/features/messages/client_chat_sheet.h"
#include "presentation/features/messages/conversation_chat_sheet.h"
#include "presentation/features/messages/conversation_display_info.h"
#include "presentation/features/messages/conversations_list.h"
#include "presentation/features/messages/message_tab_strip.h"
#include "presentation/features/messages/project_chat_sheet.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QList<MessageTabStrip::Tab> inboxTabs(bool compact) {
    const AppLocalizations& t = uiTexts();
    return {{t.all(), 0, t.all()},
            {t.clients(), 0, t.clients()},
            {t.manageTeam(), 0, t.manageTeam()},
            {compact ? QStringLiteral("Chat") : t.liveChat(), 0, t.liveChat()},
            {compact ? QStringLiteral("Subs") : t.subsAndVendors(), 0, t.subsAndVendors()}};
}

}  // namespace

ConversationsScreen::ConversationsScreen(state::ProviderContainer& container, Hooks hooks, QWidget* parent)
    : QWidget(parent), container_(container), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("conversationsScreen"));
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(16, 12, 16, 0);
    auto* title = new QLabel(t.notifGroupMessages(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    bar->addWidget(title, 1);
    markAll_ = new QToolButton(this);
    markAll_->setObjectName(QStringLiteral("markAllRead"));
    markAll_->setAutoRaise(true);
    markAll_->setIcon(glyphIcon(Glyph::doneAll, 22, scheme.onSurface));
    markAll_->setToolTip(t.markAllAsRead());
    connect(markAll_, &QToolButton::clicked, this, [this] { markAllVisibleAsRead(); });
    bar->addWidget(markAll_);
    auto* archived = new QToolButton(this);
    archived->setObjectName(QStringLiteral("showArchived"));
    archived->setAutoRaise(true);
    archived->setIcon(glyphIcon(Glyph::archive, 22, scheme.onSurface));
    archived->setToolTip(t.archivedConversations());
    connect(archived, &QToolButton::clicked, this, [this] { showArchived(); });
    bar->addWidget(archived);
    column->addLayout(bar);

    tabStrip_ =
        new MessageTabStrip(inboxTabs(false), inboxTabs(true), [this](int index) { selectTab(index); });

    listsPane_ = new QWidget;
    auto* lists = new QVBoxLayout(listsPane_);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setSpacing(0);
    search_ = new QLineEdit(listsPane_);
    search_->setObjectName(QStringLiteral("conversationSearch"));
    search_->setPlaceholderText(t.searchConversations());
    search_->setClearButtonEnabled(true);
    search_->addAction(glyphIcon(Glyph::search, 20, scheme.onSurfaceVariant), QLineEdit::LeadingPosition);
    auto* searchBox = new QWidget(listsPane_);
    auto* searchRow = new QHBoxLayout(searchBox);
    searchRow->setContentsMargins(12, 8, 12, 8);
    searchRow->addWidget(search_);
    lists->addWidget(searchBox);
    auto* divider = new QFrame(listsPane_);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(scheme.outlineVariant.name()));
    lists->addWidget(divider);
    pages_ = new QStackedWidget(listsPane_);
    const ConversationsList::Kind kinds[] = {ConversationsList::Kind::all, ConversationsList::Kind::clients,
                                             ConversationsList::Kind::team, ConversationsList::Kind::liveChat,
                                             ConversationsList::Kind::external};
    for (ConversationsList::Kind kind : kinds) {
        auto* list = new ConversationsList(
            container_, kind, [this](const Conversation& c, bool clientChannel) { select(c, clientChannel); },
            [this] {
                if (hooks_.newConversation) hooks_.newConversation();
            },
            pages_);
        lists_.append(list);
        pages_->addWidget(list);
    }
    lists->addWidget(pages_, 1);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        for (ConversationsList* list : lists_) list->setSearch(text);
    });

    detail_ = new QWidget;
    detail_->setObjectName(QStringLiteral("conversationDetail"));
    new QVBoxLayout(detail_);
    detail_->layout()->setContentsMargins(0, 0, 0, 0);

    newConversation_ =
        new QPushButton(glyphIcon(Glyph::edit, 18, scheme.onPrimary), t.newConversation(), this);
    newConversation_->setObjectName(QStringLiteral("newConversation"));
    newConversation_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 16px; padding: 10px 18px; }")
            .arg(scheme.primary.name(), scheme.onPrimary.name()));
    connect(newConversation_, &QPushButton::clicked, this, [this] {
        if (hooks_.newConversation) hooks_.newConversation();
    });
    newConversation_->hide();

    watcher_ = new state::Watcher(this);
    const auto count = [this](int index) {
        return [this, index](const state::AsyncValue<qint64>& value) {
            counts_[index] = value.hasValue() ? value.value() : 0;
            tabStrip_->setCounts(counts_);
            refreshActions();
        };
    };
    watcher_->watch(container_, allUnreadCountProvider, count(0));
    watcher_->watch(container_, clientUnreadCountProvider, count(1));
    watcher_->watch(container_, teamUnreadCountProvider, count(2));
    watcher_->watch(container_, liveChatUnreadCountProvider, count(3));
    watcher_->watch(container_, externalUnreadCountProvider, count(4));
    watcher_->watch(container_, teamConversationsProvider, [this](const auto&) { refreshActions(); });
    applyLayout(width() >= kWideFrom);
    showDetail();
    refreshActions();
}

void ConversationsScreen::setHooks(Hooks hooks) {
    hooks_ = std::move(hooks);
    refreshActions();
}

void ConversationsScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool wide = event->size().width() >= kWideFrom;
    if (wide != wide_ || !layoutBuilt_) applyLayout(wide);
    newConversation_->adjustSize();
    newConversation_->move(width() - newConversation_->width() - 28,
                           height() - newConversation_->height() - 28);
    newConversation_->raise();
}

void ConversationsScreen::applyLayout(bool wide) {
    wide_ = wide;
    layoutBuilt_ = true;
    tabStrip_->setParent(nullptr);
    listsPane_->setParent(nullptr);
    detail_->setParent(nullptr);
    delete frame_;
    if (wide) {
        auto* master = new QWidget;
        auto* column = new QVBoxLayout(master);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(tabStrip_);
        column->addWidget(listsPane_, 1);
        frame_ = new GlassMasterDetail(master, detail_, this);
    } else {
        auto* outer = new QWidget(this);
        auto* margins = new QVBoxLayout(outer);
        margins->setContentsMargins(16, 8, 16, 16);
        margins->addWidget(new TabbedListCard(tabStrip_, listsPane_, outer));
        frame_ = outer;
        // The detail pane lives only beside the list; narrow, a conversation opens over the page.
        selected_.reset();
    }
    tabStrip_->show();
    listsPane_->show();
    static_cast<QVBoxLayout*>(layout())->addWidget(frame_, 1);
    for (ConversationsList* list : lists_) list->setSelectedId(selectedId());
    showDetail();
}

void ConversationsScreen::selectTab(int index) {
    if (index == tab_) return;
    tab_ = index;
    tabStrip_->setCurrent(index);
    pages_->setCurrentIndex(index);
    clearSelection();
    refreshActions();
}

std::optional<QString> ConversationsScreen::selectedId() const {
    return selected_ ? std::optional<QString>(selected_->id) : std::nullopt;
}

void ConversationsScreen::select(const Conversation& conversation, bool useClientChannel) {
    if (!wide_) {
        openSheet(conversation, useClientChannel);
        return;
    }
    selected_ = conversation;
    selectedClientChannel_ = useClientChannel;
    for (ConversationsList* list : lists_) list->setSelectedId(selectedId());
    showDetail();
}

void ConversationsScreen::clearSelection() {
    selected_.reset();
    for (ConversationsList* list : lists_) list->setSelectedId(std::nullopt);
    showDetail();
}

ChatScreen::Params ConversationsScreen::chatParams(const Conversation& conversation, bool useClientChannel) {
    const ConversationDisplayInfo display = ConversationDisplayInfo::of(conversation, uiTexts());
    ChatScreen::Params params;
    params.conversationId = conversation.id;
    params.conversationName = display.name;
    params.otherUserAvatarUrl = display.avatarUrl;
    if (conversation.otherCompany) params.companyLogoUrl = conversation.otherCompany->logo;
    if (conversation.type == ConversationType::group) params.otherUserAvatarUrl = conversation.avatarUrl;
    if (conversation.type == ConversationType::project && conversation.projectId) {
        params.thread = useClientChannel ? ChatScreen::Thread::jobClient : ChatScreen::Thread::jobTeam;
        params.conversationId = *conversation.projectId;
        params.isProjectDeleted = conversation.projectDeleted;
    }
    return params;
}

void ConversationsScreen::showDetail() {
    QLayout* holder = detail_->layout();
    while (QLayoutItem* item = holder->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    if (!selected_) {
        const ColorScheme& scheme = AppTheme::current().scheme;
        auto* empty = new QWidget(detail_);
        auto* column = new QVBoxLayout(empty);
        column->addStretch(1);
        auto* icon = new QLabel(empty);
        icon->setPixmap(glyphIcon(Glyph::forum, 64, scheme.onSurfaceVariant).pixmap(64, 64));
        icon->setAlignment(Qt::AlignCenter);
        column->addWidget(icon);
        column->addSpacing(16);
        auto* hint = new QLabel(uiTexts().selectConversationToStart(), empty);
        hint->setObjectName(QStringLiteral("selectConversationHint"));
        hint->setAlignment(Qt::AlignCenter);
        styleLabel(hint, TextRole::bodyLarge, scheme.onSurfaceVariant);
        column->addWidget(hint);
        column->addStretch(1);
        holder->addWidget(empty);
        return;
    }
    holder->addWidget(chatViewFor(
        container_, *selected_, selectedClientChannel_, [this] { clearSelection(); }, hooks_.input, detail_));
}

QWidget* ConversationsScreen::chatViewFor(state::ProviderContainer& container,
                                          const Conversation& conversation, bool useClientChannel,
                                          std::function<void()> onClose, ChatInput::Hooks inputHooks,
                                          QWidget* parent) {
    const QString name = ConversationDisplayInfo::of(conversation, uiTexts()).name;
    if (conversation.type == ConversationType::project && conversation.projectId) {
        if (useClientChannel) {
            ClientChatSheet::Params params;
            params.projectId = *conversation.projectId;
            params.title = name;
            params.isProjectDeleted = conversation.projectDeleted;
            if (conversation.project) {
                params.clientId = conversation.project->clientId;
                params.projectCode = conversation.project->code;
            }
            params.embedded = true;
            params.onClose = std::move(onClose);
            return new ClientChatSheet(container, std::move(params), std::move(inputHooks), parent);
        }
        ProjectChatSheet::Params params = ProjectChatSheet::paramsFor(conversation, name);
        params.embedded = true;
        params.onClose = std::move(onClose);
        return new ProjectChatSheet(container, std::move(params), std::move(inputHooks), parent);
    }
    if (conversation.type == ConversationType::internal || conversation.type == ConversationType::group) {
        ConversationChatSheet::Params params = ConversationChatSheet::paramsFor(conversation, name);
        params.embedded = true;
        params.onClose = std::move(onClose);
        return new ConversationChatSheet(container, std::move(params), std::move(inputHooks), parent);
    }
    ChatScreen::Params params = chatParams(conversation, useClientChannel);
    params.embedded = true;
    params.onClose = std::move(onClose);
    return new ChatScreen(container, params, std::move(inputHooks), parent);
}

void ConversationsScreen::openSheet(const Conversation& conversation, bool useClientChannel) {
    auto* content = chatViewFor(container_, conversation, useClientChannel, {}, hooks_.input, nullptr);
    chat_sheet_header::showSheet(content, this, ConversationDisplayInfo::of(conversation, uiTexts()).name);
}

void ConversationsScreen::refreshActions() {
    const ConversationsList* list = lists_.value(tab_);
    qint64 unread = 0;
    if (list && list->loaded()) {
        for (const Conversation& conversation : *list->loaded()) unread += conversation.unreadCount;
    }
    markAll_->setVisible(unread > 0);
    const auto team = container_.read(teamConversationsProvider);
    const bool teamEmpty = team.hasValue() && team.value().isEmpty();
    newConversation_->setVisible(tab_ == 2 && !teamEmpty && hooks_.newConversation);
}

QCoro::Task<void> ConversationsScreen::markAllVisibleAsRead() {
    QPointer<ConversationsScreen> self(this);
    const ConversationsList* list = lists_.value(tab_);
    if (!list || !list->loaded()) co_return;
    auto call = ConversationActions::markAllRead(container_, tab_, *list->loaded(), QPointer<QObject>(this));
    const int failures = co_await std::move(call);
    if (!self) co_return;
    const QString text = uiTexts().markAllAsRead();
    if (failures > 0) {
        SnackBarHelper::showWarning(
            this, text + QStringLiteral(" (") + QString::number(failures) + QStringLiteral(" ❌)"), 2000);
    } else {
        SnackBarHelper::showSuccess(this, text, 2000);
    }
}

void ConversationsScreen::showArchived() {
    auto* sheet = new ArchivedConversationsSheet(container_, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

}  // namespace hm
