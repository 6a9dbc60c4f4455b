#pragma once

#include <QString>
#include <optional>

#include "data/models/conversation.h"

namespace hm {

class AppLocalizations;

// How the inbox names a conversation and which picture it shows, and what its rows preview. One rule for
// the tiles, the search and the detail pane.
struct ConversationDisplayInfo {
    QString name;
    std::optional<QString> avatarUrl;

    static ConversationDisplayInfo of(const Conversation& conversation, const AppLocalizations& texts);
    // "📷 Photo", "🎵 Audio message", "📎 " and the file's name, or the text; "No messages" without one.
    static QString lastMessagePreview(const Message* message, const AppLocalizations& texts);
    // Whether the inbox search text (already trimmed and lower-cased) finds the conversation: its name,
    // the job's code, the job's client or the newest message.
    static bool matchesSearch(const Conversation& conversation, const QString& query,
                              const AppLocalizations& texts);
    // Whether a job conversation opens as its client chat: in the "All" tab unless its newest message is on
    // the team channel, in the client and live-chat tabs always.
    static bool usesClientChannel(const Conversation& conversation, bool allTab, bool jobsTab);
};

}  // namespace hm
