#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>
#include <optional>

#include "core/time/date_time.h"
#include "data/models/conversation.h"

namespace hm {

class AppLocalizations;

// What the floating website live chat decides from the list of website chats alone: which chats are
// current, what the bubble says, where it may be dragged, how large the panel is, and when a visitor's
// new message rings.
namespace live_chat {

// Not archived, and unread or active within the last 60 whole minutes (a time ahead of now counts).
bool isActive(const Conversation& chat, const DateTime& now);
QList<Conversation> activeChats(const QList<Conversation>& chats, const DateTime& now);
// Every chat's unread count, archived and quiet ones included.
qint64 totalUnread(const QList<Conversation>& chats);
// "last_message_at", else the newest message's time.
std::optional<DateTime> lastActivity(const Conversation& chat);

// The job client's name, else the other party's (not "Unknown"), else the job's title, else "Live Chat".
QString displayName(const Conversation& chat, const AppLocalizations& texts);
// The newest message's text, else the page title, else the host of the page the visitor came from.
std::optional<QString> contextLine(const Conversation& chat);
// The bubble's title when it stands for no single chat.
QString bubbleTitle(qint64 totalUnread, int activeCount, const AppLocalizations& texts);

// The page a visitor's address names, for a label: host and path ("/" adds nothing), none without a host;
// text that is no address stays as given.
std::optional<QString> pageLabel(const std::optional<QString>& address);
// Where the visitor's address may be opened: only an http or https page with a host.
std::optional<QUrl> openablePage(const std::optional<QString>& address);

// The bubble's offsets from the bottom and right edges after a drag by (dx, dy).
struct BubbleOffsets {
    double bottom = 150;
    double right = 16;
    bool operator==(const BubbleOffsets&) const = default;
};
BubbleOffsets dragBubble(BubbleOffsets offsets, double dx, double dy, QSize window);
// The open panel: 360 wide from a 384 wide window (else the window less 16), at most 540 high, 8 from the
// right and bottom edges.
QRect panelGeometry(QSize window, int topInset = 0);

// Rings once per list update in which a visitor wrote to a chat already known; never on the first list,
// for a chat seen for the first time, or for the company's own messages.
class ChimeTracker {
public:
    bool update(const QList<Conversation>& chats);

private:
    QHash<QString, QString> lastMessageIdByChat_;
    bool primed_ = false;
};

}  // namespace live_chat
}  // namespace hm
