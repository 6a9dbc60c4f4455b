#include "data/datasources/email_log_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/body_builder.h"
#include "data/json/json.h"

namespace hm {

QCoro::Task<QList<EmailLog>> EmailLogDataSource::getEmailLogs(std::optional<QString> projectId,
                                                              std::optional<QString> clientId,
                                                              std::optional<QString> type) const {
    QueryBuilder query;
    query.opt(QStringLiteral("project_id"), projectId)
        .opt(QStringLiteral("client_id"), clientId)
        .opt(QStringLiteral("type"), type);
    const HttpResponse response = co_await get(QStringLiteral("/email-logs"), query);
    co_return convertAll<EmailLog>(ResponseEnvelope::rows(response.data));
}

QCoro::Task<EmailLog> EmailLogDataSource::getEmailDetail(QString logId) const {
    const HttpResponse response = co_await get(ApiConstants::emailLogDetail(logId));
    co_return EmailLog::fromJson(answers::dataMap(response));
}

QCoro::Task<void> EmailLogDataSource::resendEmail(QString logId) const {
    co_await post(ApiConstants::resendEmailLog(logId));
}

QCoro::Task<void> EmailLogDataSource::sendCustomEmail(CustomEmail email) const {
    BodyBuilder body;
    body.opt("project_id", email.projectId)
        .opt("client_id", email.clientId)
        .set("recipient_email", email.recipientEmail)
        .set("subject", email.subject)
        .set("body", email.body);
    if (!email.attachmentIds.isEmpty()) body.set("attachment_ids", email.attachmentIds);
    if (!email.cc.isEmpty()) body.set("cc", email.cc);
    co_await post(QStringLiteral("/email-logs/send"), body.build());
}

const state::Provider<std::shared_ptr<EmailLogDataSource>>& emailLogDataSourceProvider() {
    static const state::Provider<std::shared_ptr<EmailLogDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<EmailLogDataSource>(ref.watch(apiClientProvider())); },
        {QStringLiteral("emailLogDataSourceProvider")});
    return provider;
}

}  // namespace hm
