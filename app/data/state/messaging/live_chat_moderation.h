#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// What staff do to a website visitor's chat: close or reopen it, and ban or unban the visitor's e-mail
// address so that it cannot start new chats. Failures reach the caller; steps already done stay done.
class LiveChatModeration {
public:
    // Whether the loaded blocks hold the address, compared in lower case; none loaded counts as not banned.
    static bool isBanned(const std::vector<Json>* blocks, const std::optional<QString>& email);

    static QCoro::Task<void> close(state::ProviderContainer& container, QString conversationId,
                                   QPointer<QObject> owner);
    static QCoro::Task<void> reopen(state::ProviderContainer& container, QString conversationId,
                                    QPointer<QObject> owner);
    // Blocks the address (a blank reason is left out) and closes the chat, even one already closed.
    static QCoro::Task<void> ban(state::ProviderContainer& container, QString conversationId, QString email,
                                 QString reason, QPointer<QObject> owner);
    // Lifts the address's block; false when no block of it was found (someone lifted it already).
    static QCoro::Task<bool> unban(state::ProviderContainer& container, QString email,
                                   QPointer<QObject> owner);
};

}  // namespace hm
