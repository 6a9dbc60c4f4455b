#include "presentation/features/messages/live_chat_rules.h"

#include <algorithm>

#include "data/state/messaging/conversation_list_rules.h"
#include "l10n/app_localizations.h"

namespace hm::live_chat {

namespace {

bool liveChatTextBlank(const std::optional<QString>& text) {
    return !text || text->trimmed().isEmpty();
}

}  // namespace

std::optional<DateTime> lastActivity(const Conversation& chat) {
    if (chat.lastMessageAt) return chat.lastMessageAt;
    if (chat.latestMessage && chat.latestMessage->createdAt) return chat.latestMessage->createdAt;
    if (chat.lastMessage && chat.lastMessage->createdAt) return chat.lastMessage->createdAt;
    return std::nullopt;
}

bool isActive(const Conversation& chat, const DateTime& now) {
    if (chat.archivedAt) return false;
    if (chat.unreadCount > 0) return true;
    const std::optional<DateTime> last = lastActivity(chat);
    if (!last) return false;
    // Whole minutes, truncated: 60 minutes and 59 seconds still count as 60.
    const qint64 minutes = (now.microsecondsSinceEpoch() - last->microsecondsSinceEpoch()) / 60'000'000;
    return minutes <= 60;
}

QList<Conversation> activeChats(const QList<Conversation>& chats, const DateTime& now) {
    QList<Conversation> active;
    for (const Conversation& chat : chats) {
        if (isActive(chat, now)) active.append(chat);
    }
    return active;
}

qint64 totalUnread(const QList<Conversation>& chats) {
    qint64 total = 0;
    for (const Conversation& chat : chats) total += std::max<qint64>(0, chat.unreadCount);
    return total;
}

QString displayName(const Conversation& chat, const AppLocalizations& texts) {
    if (chat.project && chat.project->client) {
        const ConversationProjectClient& client = *chat.project->client;
        if (!liveChatTextBlank(client.displayName)) return *client.displayName;
        if (!liveChatTextBlank(client.name)) return *client.name;
    }
    const QString other = chat.otherParticipantName();
    if (!other.trimmed().isEmpty() && other != QStringLiteral("Unknown")) return other;
    if (chat.project && !chat.project->title.trimmed().isEmpty()) return chat.project->title;
    return texts.liveChat();
}

std::optional<QString> contextLine(const Conversation& chat) {
    if (const Message* latest = chat::latestMessageOf(chat); latest && !latest->content.trimmed().isEmpty())
        return latest->content;
    const std::optional<QString> title = chat.visitorMetadataText("page_title");
    if (!liveChatTextBlank(title)) return title;
    const std::optional<QString> address = chat.visitorMetadataText("page_url");
    if (liveChatTextBlank(address)) return std::nullopt;
    const QUrl url(*address, QUrl::StrictMode);
    if (!url.isValid()) return address;
    return url.host();
}

QString bubbleTitle(qint64 totalUnread, int activeCount, const AppLocalizations& texts) {
    if (totalUnread < 1) return texts.liveChat();
    if (activeCount == 1) return texts.newLiveChat();
    return texts.newLiveChats(activeCount);
}

std::optional<QString> pageLabel(const std::optional<QString>& address) {
    if (!address || address->isEmpty()) return std::nullopt;
    const QUrl url(*address, QUrl::StrictMode);
    if (!url.isValid()) return address;
    if (url.host().isEmpty()) return std::nullopt;
    const QString path = url.path();
    return path.isEmpty() || path == QStringLiteral("/") ? url.host() : url.host() + path;
}

std::optional<QUrl> openablePage(const std::optional<QString>& address) {
    if (liveChatTextBlank(address)) return std::nullopt;
    const QUrl url(address->trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    if (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")) return std::nullopt;
    return url;
}

BubbleOffsets dragBubble(BubbleOffsets offsets, double dx, double dy, QSize window) {
    // Upper bounds below the lower ones (a tiny window) leave the bubble at the lower bound.
    const auto clampTo = [](double value, double low, double high) {
        return std::max(low, std::min(value, high));
    };
    offsets.bottom = clampTo(offsets.bottom - dy, 10, window.height() - 100.0);
    offsets.right = clampTo(offsets.right - dx, 10, window.width() - 70.0);
    return offsets;
}

QRect panelGeometry(QSize window, int topInset) {
    const int width = window.width() >= 384 ? 360 : window.width() - 16;
    const int height = std::min(540, window.height() - topInset - 24);
    return {window.width() - 8 - width, window.height() - 8 - height, width, height};
}

bool ChimeTracker::update(const QList<Conversation>& chats) {
    QHash<QString, QString> fresh;
    bool inbound = false;
    for (const Conversation& chat : chats) {
        const Message* latest = chat::latestMessageOf(chat);
        if (!latest) continue;
        fresh.insert(chat.id, latest->id);
        if (latest->isMine) continue;
        const auto known = lastMessageIdByChat_.constFind(chat.id);
        if (primed_ && known != lastMessageIdByChat_.constEnd() && *known != latest->id) inbound = true;
    }
    lastMessageIdByChat_ = std::move(fresh);
    primed_ = true;
    return inbound;
}

}  // namespace hm::live_chat
