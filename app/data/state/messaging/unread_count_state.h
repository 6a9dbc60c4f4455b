#pragma once

#include <QCoro/QCoroTask>
#include <QtGlobal>
#include <memory>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "data/state/crm/holder_life.h"

class QTimer;

namespace hm {

class MessageDataSource;

// The signed-in user's unread messages over all conversations (GET "/messages/unread-count"). 0 without a
// company and for a member whose permissions leave out "messages.view" (then nothing is asked). Otherwise the
// count is polled every 10 s while a view watches it; a failed read counts as 0, so a badge never shows an
// error.
class UnreadCount : public state::AsyncNotifier<qint64>, public std::enable_shared_from_this<UnreadCount> {
public:
    static constexpr int kPollIntervalMs = 10'000;

    QCoro::Task<qint64> build(state::Ref& ref) override;

    // Shows loading (the last count stays visible) and publishes a fresh count.
    QCoro::Task<> refresh();

private:
    static QCoro::Task<qint64> fetchCount(std::shared_ptr<MessageDataSource> source);
    QCoro::Task<> poll(quint64 mark);

    HolderLife life_;
    std::shared_ptr<MessageDataSource> source_;
};

extern const state::AsyncNotifierProvider<UnreadCount> unreadCountProvider;

}  // namespace hm
