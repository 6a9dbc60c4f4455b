#include "presentation/features/messages/live_chat_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/time/clock.h"
#include "data/state/messaging/conversation_list_rules.h"
#include "presentation/common/controls/elided_label.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/live_chat_rules.h"
#include "presentation/features/messages/live_chat_view.h"
#include "presentation/features/messages/message_bubble.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

// One website chat of the panel's list; a click opens it.
QWidget* liveChatListRow(const Conversation& chat, std::function<void()> onOpen, QWidget* parent) {
    auto* rowWidget = new TappableRow(false, parent);
    rowWidget->setObjectName(QStringLiteral("liveChatRow"));
    rowWidget->setCursor(Qt::PointingHandCursor);
    QObject::connect(rowWidget, &TappableRow::clicked, rowWidget, [onOpen = std::move(onOpen)] {
        if (onOpen) onOpen();
    });
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QString name = live_chat::displayName(chat, t);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(10);
    row->addWidget(new UserAvatar(QString(), name, 18, rowWidget));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new ElidedLabel(name, rowWidget);
    title->setObjectName(QStringLiteral("liveChatRowName"));
    styleLabel(title, TextRole::bodyLarge, scheme.onSurface, QFont::DemiBold);
    texts->addWidget(title);
    const Message* latest = chat::latestMessageOf(chat);
    auto* preview = new ElidedLabel(latest ? latest->content : QString(), rowWidget);
    styleLabel(preview, TextRole::bodySmall, scheme.onSurfaceVariant);
    texts->addWidget(preview);
    row->addLayout(texts, 1);
    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    if (const std::optional<DateTime> last = live_chat::lastActivity(chat)) {
        auto* stamp = new QLabel(MessageBubble::timeStamp(last->toQDateTime()), rowWidget);
        styleLabel(stamp, TextRole::labelSmall, scheme.onSurfaceVariant);
        side->addWidget(stamp, 0, Qt::AlignRight);
    }
    if (chat.unreadCount > 0) {
        auto* badge = new QLabel(QString::number(chat.unreadCount), rowWidget);
        badge->setObjectName(QStringLiteral("liveChatRowBadge"));
        badge->setAlignment(Qt::AlignCenter);
        badge->setMinimumWidth(20);
        badge->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 10px; "
                                            "padding: 1px 6px; font-weight: bold;")
                                 .arg(scheme.primary.name()));
        side->addWidget(badge, 0, Qt::AlignRight);
    }
    row->addLayout(side);
    return rowWidget;
}

}  // namespace

LiveChatPanel::LiveChatPanel(state::ProviderContainer& container, Actions actions, QWidget* parent)
    : QWidget(parent), container_(container), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("liveChatPanel"));
    setAttribute(Qt::WA_StyledBackground);
    const ColorScheme& scheme = AppTheme::current().scheme;
    setStyleSheet(
        QStringLiteral("#liveChatPanel { background: %1; border: 1px solid %2; border-radius: 16px; }")
            .arg(scheme.surface.name(), scheme.outlineVariant.name()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    pages_ = new QStackedWidget(this);
    column->addWidget(pages_);

    const AppLocalizations& t = uiTexts();
    listPage_ = new QWidget(pages_);
    auto* listColumn = new QVBoxLayout(listPage_);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    auto* header = new QWidget(listPage_);
    header->setObjectName(QStringLiteral("liveChatListHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(
        QStringLiteral("#liveChatListHeader { background: %1; border-top-left-radius: 15px; "
                       "border-top-right-radius: 15px; }")
            .arg(scheme.primary.name()));
    auto* bar = new QHBoxLayout(header);
    bar->setContentsMargins(12, 8, 6, 8);
    auto* agent = new QLabel(header);
    agent->setPixmap(glyphPixmap(Glyph::supportAgent, 20, Qt::white));
    bar->addWidget(agent);
    auto* title = new QLabel(t.liveChat(), header);
    styleLabel(title, TextRole::titleSmall, Qt::white, QFont::Bold);
    bar->addWidget(title, 1);
    auto* minimize = new QToolButton(header);
    minimize->setObjectName(QStringLiteral("liveChatMinimize"));
    minimize->setAutoRaise(true);
    minimize->setIcon(glyphIcon(Glyph::remove, 20, Qt::white));
    minimize->setToolTip(t.minimize());
    connect(minimize, &QToolButton::clicked, this, [this] {
        if (actions_.minimize) actions_.minimize();
    });
    bar->addWidget(minimize);
    listColumn->addWidget(header);
    auto* scroll = new QScrollArea(listPage_);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* rowsHost = new QWidget(scroll);
    rows_ = new QVBoxLayout(rowsHost);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    scroll->setWidget(rowsHost);
    listColumn->addWidget(scroll, 1);
    pages_->addWidget(listPage_);
}

LiveChatView* LiveChatPanel::chatView() const {
    return chatView_;
}

bool LiveChatPanel::showsList() const {
    return pages_->currentWidget() == listPage_;
}

void LiveChatPanel::fillList(const QList<Conversation>& chats) {
    if (chats == listed_ && rows_->count() > 0) return;
    listed_ = chats;
    while (QLayoutItem* item = rows_->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    const ColorScheme& scheme = AppTheme::current().scheme;
    if (chats.isEmpty()) {
        auto* none = new QLabel(uiTexts().noMessagesYet());
        none->setObjectName(QStringLiteral("liveChatNoChats"));
        none->setAlignment(Qt::AlignCenter);
        styleLabel(none, TextRole::bodyMedium, scheme.onSurfaceVariant);
        rows_->addWidget(none, 1);
        return;
    }
    for (qsizetype index = 0; index < chats.size(); ++index) {
        if (index > 0) {
            auto* divider = new QFrame;
            divider->setFixedHeight(1);
            divider->setStyleSheet(QStringLiteral("background: %1;").arg(scheme.outlineVariant.name()));
            rows_->addWidget(divider);
        }
        const QString id = chats[index].id;
        rows_->addWidget(liveChatListRow(
            chats[index],
            [this, id] {
                if (actions_.open) actions_.open(id);
            },
            nullptr));
    }
    rows_->addStretch(1);
}

void LiveChatPanel::present(const QList<Conversation>& chats, const std::optional<Conversation>& selected) {
    fillList(chats);
    if (!selected) {
        pages_->setCurrentWidget(listPage_);
        if (chatView_) chatView_->deleteLater();
        chatView_ = nullptr;
        return;
    }
    const bool offerBack = chats.size() >= 2;
    if (chatView_ && (chatView_->chatId() != selected->id || chatView_->offersBack() != offerBack)) {
        chatView_->deleteLater();
        chatView_ = nullptr;
    }
    if (!chatView_) {
        std::function<void()> back;
        if (offerBack)
            back = [this] {
                if (actions_.back) actions_.back();
            };
        chatView_ = new LiveChatView(
            container_, *selected,
            [this] {
                if (actions_.minimize) actions_.minimize();
            },
            std::move(back), pages_);
        pages_->addWidget(chatView_);
    } else {
        chatView_->setConversation(*selected);
    }
    pages_->setCurrentWidget(chatView_);
}

}  // namespace hm
