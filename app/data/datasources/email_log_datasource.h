#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/email_log.h"

namespace hm {

// A custom e-mail that the backend sends and logs.
struct CustomEmail {
    QStringList attachmentIds;
    QString body;
    QStringList cc;
    std::optional<QString> clientId;
    std::optional<QString> projectId;
    QString recipientEmail;
    QString subject;
};

// The e-mails the backend sent for the company: the log, one e-mail with its body, resending, and custom
// e-mails. An invoice's e-mails are asked for with its id as `projectId` and the type "invoice".
class EmailLogDataSource : public BaseDataSource {
public:
    explicit EmailLogDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    QCoro::Task<QList<EmailLog>> getEmailLogs(std::optional<QString> projectId = std::nullopt,
                                              std::optional<QString> clientId = std::nullopt,
                                              std::optional<QString> type = std::nullopt) const;
    QCoro::Task<EmailLog> getEmailDetail(QString logId) const;
    QCoro::Task<void> resendEmail(QString logId) const;
    QCoro::Task<void> sendCustomEmail(CustomEmail email) const;
};

const state::Provider<std::shared_ptr<EmailLogDataSource>>& emailLogDataSourceProvider();

}  // namespace hm
