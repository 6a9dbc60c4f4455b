#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include "core/state/no_value.h"

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/family.h"
#include "data/models/audit_log.h"
#include "data/models/email_log.h"
#include "data/models/sms_log.h"

namespace hm {

// The communication history of a job, a client or an invoice, as the backend lists it. Read-only: the
// backend logs every mail it sends, so the writers (the compose dialog, a resend) only invalidate these.
//
// A job's e-mails and change history stay cached for the whole run, so reopening a job shows them at once;
// the others are dropped when no view watches them. An invoice's logs are asked for with the invoice's id
// as the project id and the type "invoice".
extern const state::FutureProviderFamily<QList<EmailLog>, QString> projectEmailLogsProvider;
extern const state::FutureProviderFamily<QList<EmailLog>, QString> clientEmailLogsProvider;
extern const state::FutureProviderFamily<QList<EmailLog>, QString> invoiceEmailLogsProvider;
extern const state::FutureProviderFamily<QList<SmsLog>, QString> invoiceSmsLogsProvider;
extern const state::FutureProviderFamily<QList<AuditLog>, QString> clientAuditLogsProvider;
extern const state::FutureProviderFamily<QList<AuditLog>, QString> projectAuditLogsProvider;

// Asks the backend to send a logged e-mail again. Its state is idle data, loading while a resend runs, or
// the last resend's failure. It refreshes no list: the caller knows which lists show the mail.
class EmailLogNotifier : public state::AsyncNotifier<state::NoValue>,
                         public std::enable_shared_from_this<EmailLogNotifier> {
public:
    QCoro::Task<state::NoValue> build(state::Ref& ref) override;
    // Throws the very failure of the request after publishing it.
    QCoro::Task<void> resend(QString emailLogId);
};

extern const state::AsyncNotifierProvider<EmailLogNotifier> emailLogProvider;

}  // namespace hm
