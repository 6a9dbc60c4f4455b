#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/models/conversation.h"

namespace hm {

// GET "/conversations" with "type" = "internal"; empty without a company, fails signed out.
extern const state::FutureProvider<QList<Conversation>> internalConversationsProvider;
// The internal, live-chat and external lists joined, newest activity first (tab "All").
extern const state::FutureProvider<QList<Conversation>> allConversationsProvider;
// GET "/conversations" with "archived" = "1".
extern const state::FutureProvider<QList<Conversation>> archivedConversationsProvider;
// The one conversation of that id among all of the user's; none when the backend has no such one.
extern const state::FutureProviderFamily<std::optional<Conversation>, QString> conversationDetailProvider;

// The unread counts of the inbox tabs: sums over each tab's list, 0 while it fails. The internal count is
// the backend's own.
extern const state::FutureProvider<qint64> allUnreadCountProvider;
extern const state::FutureProvider<qint64> clientUnreadCountProvider;
extern const state::FutureProvider<qint64> teamUnreadCountProvider;
extern const state::FutureProvider<qint64> externalUnreadCountProvider;
extern const state::FutureProvider<qint64> liveChatUnreadCountProvider;
extern const state::FutureProvider<qint64> internalUnreadCountProvider;

}  // namespace hm
