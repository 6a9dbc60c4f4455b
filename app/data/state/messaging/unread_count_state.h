#pragma once

#include <QCoro/QCoroTask>
#include <QtGlobal>
#include <memory>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "data/state/crm/holder_life.h"

namespace hm {

class MessageDataSource;
class Poller;

// The signed-in user's unread messages over all conversations (GET "/messages/unread-count"). 0 without a
// company and for a member whose permissions leave out "messages.view" (then nothing is asked). Otherwise the
// count is polled every 10 s while a view watches it and the application is in the foreground (longer after
// failures); a failed read counts as 0, so a badge never shows an error.
class UnreadCount : public state::AsyncNotifier<qint64>, public std::enable_shared_from_this<UnreadCount> {
public:
    static constexpr int kPollIntervalMs = 10'000;
    static constexpr int kMaxPollDelayMs = 120'000;

    QCoro::Task<qint64> build(state::Ref& ref) override;

    // Shows loading (the last count stays visible) and publishes a fresh count.
    QCoro::Task<> refresh();
    // Lowers the count at once when a chat opens, before the backend is told; never below 0.
    void decrementBy(qint64 count);

private:
    static QCoro::Task<qint64> fetchCount(std::shared_ptr<MessageDataSource> source);
    void publishPolled(quint64 mark, qint64 count);

    HolderLife life_;
    std::shared_ptr<MessageDataSource> source_;
    std::shared_ptr<Poller> poller_;
};

extern const state::AsyncNotifierProvider<UnreadCount> unreadCountProvider;

}  // namespace hm
