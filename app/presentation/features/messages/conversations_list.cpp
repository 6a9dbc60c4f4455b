#include "presentation/features/messages/conversations_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/messaging/conversation_actions.h"
#include "data/state/messaging/conversation_list_notifier.h"
#include "data/state/messaging/conversations_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/conversation_display_info.h"
#include "presentation/features/messages/conversation_tile.h"
#include "presentation/features/messages/messages_empty_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QCoro::Task<void> archiveWithUndo(QPointer<ConversationsList> list, state::ProviderContainer* container,
                                  QString conversationId) {
    std::exception_ptr failure;
    try {
        auto call = ConversationActions::archive(*container, conversationId, QPointer<QObject>(list.data()));
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!list) co_return;
    if (failure) {
        SnackBarHelper::showError(list, friendlyErrorMessage(failure));
        co_return;
    }
    SnackBarAction undo{uiTexts().undo(), [list, container, conversationId] {
                            [](QPointer<ConversationsList> view, state::ProviderContainer* owner,
                               QString id) -> QCoro::Task<void> {
                                if (!view) co_return;
                                try {
                                    auto call = ConversationActions::unarchive(
                                        *owner, id, QPointer<QObject>(view.data()));
                                    co_await std::move(call);
                                } catch (...) {
                                    // A failed undo leaves the conversation among the archived ones.
                                }
                            }(list, container, conversationId);
                        }};
    SnackBarHelper::showSuccess(list, uiTexts().conversationArchived(), std::nullopt, undo);
}

}  // namespace

ConversationsList::ConversationsList(state::ProviderContainer& container, Kind kind, Select onSelect,
                                     std::function<void()> onNewConversation, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , kind_(kind)
    , onSelect_(std::move(onSelect))
    , onNewConversation_(std::move(onNewConversation)) {
    setObjectName(QStringLiteral("conversationsList"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    watcher_ = new state::Watcher(this);
    const auto take = [this](const state::AsyncValue<QList<Conversation>>& value) {
        loading_ = value.isLoading() && !value.hasValue();
        error_ = value.hasError() && !value.isLoading() ? value.error() : nullptr;
        if (value.hasValue()) loaded_ = value.value();
        if (error_) loaded_.reset();
        render();
    };
    switch (kind_) {
        case Kind::all:
            watcher_->watch(container_, allConversationsProvider, take);
            break;
        case Kind::clients:
            watcher_->watch(container_, clientConversationsProvider, take);
            break;
        case Kind::team:
            watcher_->watch(container_, teamConversationsProvider, take);
            break;
        case Kind::liveChat:
            watcher_->watch(container_, liveChatConversationsProvider, take);
            break;
        case Kind::external:
            watcher_->watch(container_, externalConversationsProvider, take);
            break;
    }
}

void ConversationsList::setSearch(const QString& query) {
    const QString next = query.trimmed().toLower();
    if (next == query_) return;
    query_ = next;
    render();
}

void ConversationsList::setSelectedId(const std::optional<QString>& id) {
    if (id == selectedId_) return;
    selectedId_ = id;
    render();
}

void ConversationsList::showBody(QWidget* body) {
    if (body_) {
        // Off the list at once (a search replaces it many times a second); gone once its events are done.
        body_->hide();
        body_->setParent(nullptr);
        body_->deleteLater();
    }
    body_ = body;
    column_->addWidget(body_, 1);
    body_->show();
}

void ConversationsList::render() {
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    if (error_) {
        ErrorStateOptions options;
        options.title = t.errorLoadingConversations();
        options.message = friendlyErrorMessage(error_);
        options.onRetry = [this] { ConversationActions::reloadLists(container_); };
        showBody(new ErrorState(options, this));
        return;
    }
    if (!loaded_) {
        if (loading_) showBody(new AppLoader(40, {}, {}, this));
        return;
    }
    if (loaded_->isEmpty()) {
        EmptyStateOptions options;
        options.icon = Glyph::forum;
        options.title = t.noConversations();
        if (kind_ == Kind::team) {
            options.message = t.noConversationsTeamDescription();
            options.actionLabel = t.newConversation();
            options.actionIcon = Glyph::edit;
            options.onAction = onNewConversation_;
            shown_.clear();
            showBody(new EmptyState(options, this));
            return;
        }
        shown_.clear();
        showBody(new MessagesEmptyState(container_, this));
        return;
    }
    shown_.clear();
    for (const Conversation& conversation : *loaded_) {
        if (ConversationDisplayInfo::matchesSearch(conversation, query_, t)) shown_ << conversation;
    }
    if (shown_.isEmpty()) {
        auto* none = new QLabel(t.noResults(), this);
        none->setObjectName(QStringLiteral("conversationsNoResults"));
        none->setAlignment(Qt::AlignCenter);
        styleLabel(none, TextRole::bodyLarge, scheme.onSurfaceVariant);
        showBody(none);
        return;
    }
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const bool showRoles = kind_ == Kind::all || kind_ == Kind::team;
    const bool jobsTab = kind_ == Kind::clients || kind_ == Kind::liveChat;
    for (const Conversation& conversation : shown_) {
        const bool clientChannel =
            ConversationDisplayInfo::usesClientChannel(conversation, kind_ == Kind::all, jobsTab);
        auto* tile = new ConversationTile(
            conversation, showRoles, selectedId_ == conversation.id,
            [this, conversation, clientChannel] {
                if (onSelect_) onSelect_(conversation, clientChannel);
            },
            [this, conversation] { archive(conversation); }, content);
        rows->addWidget(tile);
    }
    rows->addStretch(1);
    scroll->setWidget(content);
    showBody(scroll);
}

void ConversationsList::archive(const Conversation& conversation) {
    archiveWithUndo(QPointer<ConversationsList>(this), &container_, conversation.id);
}

}  // namespace hm
