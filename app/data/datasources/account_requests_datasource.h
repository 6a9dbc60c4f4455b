#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/app_notification.h"
#include "data/models/changelog_interaction_summary.h"

namespace hm {

// A member's request for a permission they lack, and an administrator's answer to one. Both give the
// server's confirmation text, or none when the caller shows its own.
class AccessRequestDataSource : public BaseDataSource {
public:
    explicit AccessRequestDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    QCoro::Task<std::optional<QString>> requestAccess(std::optional<QString> permission) const;
    QCoro::Task<std::optional<QString>> decide(QString accessRequestId, bool approve) const;
};

// The signed-in user's in-app notifications.
class NotificationDataSource : public BaseDataSource {
public:
    explicit NotificationDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    QCoro::Task<QList<AppNotification>> getNotifications() const;
    QCoro::Task<void> markAsRead(QString id) const;
    QCoro::Task<void> markAllAsRead() const;
    QCoro::Task<void> deleteNotification(QString id) const;
};

// The user's reactions and comments on changelog versions, keyed by version text.
class ChangelogInteractionsDataSource : public BaseDataSource {
public:
    explicit ChangelogInteractionsDataSource(std::shared_ptr<ApiClient> client)
        : BaseDataSource(std::move(client)) {}

    // The versions of the answer, not those asked for.
    QCoro::Task<std::map<QString, ChangelogInteractionSummary>> getSummaries(QStringList versions) const;
    // None removes the comment or reaction.
    QCoro::Task<ChangelogInteractionSummary> updateComment(QString version,
                                                           std::optional<QString> comment) const;
    QCoro::Task<ChangelogInteractionSummary> updateReaction(QString version,
                                                            std::optional<QString> reaction) const;
};

const state::Provider<std::shared_ptr<AccessRequestDataSource>>& accessRequestDataSourceProvider();
const state::Provider<std::shared_ptr<NotificationDataSource>>& notificationDataSourceProvider();
const state::Provider<std::shared_ptr<ChangelogInteractionsDataSource>>&
changelogInteractionsDataSourceProvider();

}  // namespace hm
