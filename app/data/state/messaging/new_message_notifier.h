#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "data/models/conversation.h"
#include "data/state/crm/holder_life.h"
#include "data/state/messaging/incoming_alerts.h"

namespace hm {

class Poller;

// Watches the newest message of every conversation every 10 s while the window is not minimised, and
// announces one that someone else wrote in a conversation the user is not looking at. The first look only
// learns what is there, so old messages never raise a banner. Any change reloads the inbox lists.
class NewMessageNotifier : public state::Notifier<NewMessageState>,
                           public std::enable_shared_from_this<NewMessageNotifier> {
public:
    static constexpr int kPollIntervalMs = 10'000;

    NewMessageState build(state::Ref& ref) override;

    // The conversation a chat view shows right now: its messages raise no banner.
    std::optional<QString> activeConversationId;
    // The sound of a website visitor's message; the application plays the chime.
    static void setChime(std::function<void()> chime);

    void dismissNotification();
    // One look at the lists as the poll makes it (tests feed it answers).
    void checkConversations(const QList<Conversation>& internal, const QList<Conversation>& external);
    Poller* poller() const { return poller_.get(); }

private:
    void announce(const IncomingMessage& incoming);

    HolderLife life_;
    std::shared_ptr<Poller> poller_;
    QHash<QString, QString> lastMessageIds_;
    qsizetype lastConversationCount_ = 0;
};

extern const state::NotifierProvider<NewMessageNotifier> newMessageProvider;

}  // namespace hm
