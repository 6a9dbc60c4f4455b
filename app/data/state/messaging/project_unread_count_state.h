#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/family.h"
#include "data/datasources/message_datasource.h"
#include "data/state/crm/holder_life.h"

namespace hm {

class Poller;

// A job's unread chat messages (client, team, total), polled every 30 s while its chat is shown; a new
// value is published only when the client or the team count changed. Zeros signed out and after a failed
// read.
class ProjectUnreadCount : public state::AsyncNotifier<ProjectUnreadCounts>,
                           public std::enable_shared_from_this<ProjectUnreadCount> {
public:
    static constexpr int kPollIntervalMs = 30'000;
    static constexpr int kMaxPollDelayMs = 240'000;

    explicit ProjectUnreadCount(QString projectId) : projectId_(std::move(projectId)) {}
    QCoro::Task<ProjectUnreadCounts> build(state::Ref& ref) override;
    Poller* poller() const { return poller_.get(); }

private:
    void publishPolled(quint64 mark, const ProjectUnreadCounts& counts);

    QString projectId_;
    HolderLife life_;
    std::shared_ptr<Poller> poller_;
};

extern const state::AsyncNotifierProviderFamily<ProjectUnreadCount, QString> projectUnreadCountProvider;

}  // namespace hm
