#include "presentation/features/messages/live_chat_overlay.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/time/clock.h"
#include "data/datasources/message_datasource.h"
#include "data/state/messaging/conversation_list_notifier.h"
#include "data/state/messaging/new_message_notifier.h"
#include "data/state/messaging/unread_count_state.h"
#include "presentation/common/feedback/notification_chime.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/live_chat_bubble.h"
#include "presentation/features/messages/live_chat_panel.h"

namespace hm {

LiveChatOverlay::LiveChatOverlay(state::ProviderContainer& container, QWidget* host)
    : QObject(host), container_(container), host_(host) {
    bubble_ = new LiveChatBubble(host_);
    bubble_->hide();
    bubble_->onTap = [this] { tapBubble(); };
    bubble_->onDrag = [this](double dx, double dy) { dragBubble(dx, dy); };
    LiveChatPanel::Actions actions;
    actions.open = [this](const QString& id) { openChat(id); };
    actions.minimize = [this] { minimize(); };
    actions.back = [this] { backToList(); };
    panel_ = new LiveChatPanel(container_, std::move(actions), host_);
    panel_->hide();
    host_->installEventFilter(this);
    watcher_ = new state::Watcher(this);
    watcher_->watch(container_, liveChatConversationsProvider,
                    [this](const state::AsyncValue<QList<Conversation>>&) { listChanged(); });
    // A chat stops being current an hour after its last message without anything new arriving.
    auto* minute = new QTimer(this);
    minute->setInterval(60'000);
    connect(minute, &QTimer::timeout, this, [this] { render(); });
    minute->start();
}

QList<Conversation> LiveChatOverlay::chats() const {
    const auto value = container_.read(liveChatConversationsProvider);
    const QList<Conversation>* list = value.valueOrNull();
    return list ? *list : QList<Conversation>();
}

void LiveChatOverlay::listChanged() {
    const auto value = container_.read(liveChatConversationsProvider);
    if (const QList<Conversation>* list = value.valueOrNull(); list && value.hasValue()) {
        if (chime_.update(*list)) {
            // Ids only: a visitor's words never reach the log.
            debugPrint(QStringLiteral("🔔 [FloatingChat] new inbound widget-chat message"));
            playNotificationChime();
        }
    }
    render();
}

bool LiveChatOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host_ && event->type() == QEvent::Resize) render();
    return QObject::eventFilter(watched, event);
}

void LiveChatOverlay::render() {
    const QList<Conversation> all = chats();
    const DateTime now = DateTime::fromQDateTime(Clock::instance().now());
    const QList<Conversation> active = live_chat::activeChats(all, now);
    const qint64 unread = live_chat::totalUnread(all);
    const QSize window = host_->size();
    if (expanded_) {
        bubble_->hide();
        std::optional<Conversation> selected;
        if (selectedChatId_) {
            for (const Conversation& chat : all) {
                if (chat.id == *selectedChatId_) {
                    selected = chat;
                    break;
                }
            }
        }
        panel_->present(active.isEmpty() ? all : active, selected);
        panel_->setGeometry(live_chat::panelGeometry(window));
        panel_->show();
        panel_->raise();
        return;
    }
    panel_->hide();
    if (active.isEmpty()) {
        bubble_->hide();
        return;
    }
    LiveChatBubble::Content content;
    content.unread = unread;
    const AppLocalizations& t = uiTexts();
    if (active.size() == 1) {
        const Conversation& only = active.first();
        content.title = live_chat::displayName(only, t);
        const std::optional<QString> context = live_chat::contextLine(only);
        content.subtitle = context.value_or(QString());
        content.avatarName = content.title;
        if (only.type == ConversationType::group) {
            content.avatarUrl = only.avatarUrl.value_or(QString());
        } else if (only.otherUser && only.otherUser->avatar) {
            content.avatarUrl = *only.otherUser->avatar;
        } else if (only.otherCompany && only.otherCompany->logo) {
            content.avatarUrl = *only.otherCompany->logo;
        }
    } else {
        content.title = live_chat::bubbleTitle(unread, int(active.size()), t);
    }
    bubble_->setContent(content);
    const QSize size = bubble_->sizeHint();
    bubble_->setGeometry(int(window.width() - offsets_.right - size.width()),
                         int(window.height() - offsets_.bottom - size.height()), size.width(), size.height());
    bubble_->show();
    bubble_->raise();
}

void LiveChatOverlay::tapBubble() {
    const QList<Conversation> active =
        live_chat::activeChats(chats(), DateTime::fromQDateTime(Clock::instance().now()));
    if (active.size() == 1) {
        openChat(active.first().id);
    } else {
        expandToList();
    }
}

void LiveChatOverlay::dragBubble(double dx, double dy) {
    offsets_ = live_chat::dragBubble(offsets_, dx, dy, host_->size());
    render();
}

void LiveChatOverlay::expandToList() {
    expanded_ = true;
    selectedChatId_.reset();
    render();
}

void LiveChatOverlay::openChat(const QString& id) {
    expanded_ = true;
    selectedChatId_ = id;
    render();
    // After the panel has drawn.
    QTimer::singleShot(0, this, [this, id] { markRead(id); });
}

void LiveChatOverlay::backToList() {
    selectedChatId_.reset();
    setActiveConversation(std::nullopt);
    render();
}

void LiveChatOverlay::minimize() {
    expanded_ = false;
    setActiveConversation(std::nullopt);
    render();
}

void LiveChatOverlay::setActiveConversation(const std::optional<QString>& id) {
    container_.notifier(newMessageProvider)->activeConversationId = id;
}

QCoro::Task<void> LiveChatOverlay::markRead(QString id) {
    QPointer<LiveChatOverlay> self(this);
    setActiveConversation(id);
    state::ProviderContainer& container = container_;
    try {
        const auto source = container.read(messageDataSourceProvider());
        auto mark = source->markConversationAsRead(id);
        co_await std::move(mark);
        if (!self) co_return;
        auto refresh = container.notifier(unreadCountProvider)->refresh();
        co_await std::move(refresh);
        if (!self) co_return;
        container.invalidate(clientConversationsProvider);
        container.invalidate(externalConversationsProvider);
        container.invalidate(liveChatConversationsProvider);
    } catch (...) {
        // The counters stay as they were until their next refresh.
    }
}

}  // namespace hm
