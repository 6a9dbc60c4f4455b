#include "data/state/crm/communication_logs_state.h"

#include "core/state/ref.h"
#include "data/datasources/audit_log_datasource.h"
#include "data/datasources/email_log_datasource.h"
#include "data/datasources/sms_log_datasource.h"

namespace hm {

namespace {
const QString kInvoiceType = QStringLiteral("invoice");
}

const state::FutureProviderFamily<QList<EmailLog>, QString> projectEmailLogsProvider(
    [](state::Ref& ref, const QString& projectId) -> QCoro::Task<QList<EmailLog>> {
        const auto source = ref.watch(emailLogDataSourceProvider());
        co_return co_await source->getEmailLogs(projectId);
    },
    state::ProviderOptions{QStringLiteral("projectEmailLogsProvider"), false});

const state::FutureProviderFamily<QList<EmailLog>, QString> clientEmailLogsProvider(
    [](state::Ref& ref, const QString& clientId) -> QCoro::Task<QList<EmailLog>> {
        const auto source = ref.watch(emailLogDataSourceProvider());
        co_return co_await source->getEmailLogs(std::nullopt, clientId);
    },
    state::ProviderOptions{QStringLiteral("clientEmailLogsProvider"), true});

const state::FutureProviderFamily<QList<EmailLog>, QString> invoiceEmailLogsProvider(
    [](state::Ref& ref, const QString& invoiceId) -> QCoro::Task<QList<EmailLog>> {
        const auto source = ref.watch(emailLogDataSourceProvider());
        co_return co_await source->getEmailLogs(invoiceId, std::nullopt, kInvoiceType);
    },
    state::ProviderOptions{QStringLiteral("invoiceEmailLogsProvider"), true});

const state::FutureProviderFamily<QList<SmsLog>, QString> invoiceSmsLogsProvider(
    [](state::Ref& ref, const QString& invoiceId) -> QCoro::Task<QList<SmsLog>> {
        const auto source = ref.watch(smsLogDataSourceProvider());
        co_return co_await source->getSmsLogs(invoiceId);
    },
    state::ProviderOptions{QStringLiteral("invoiceSmsLogsProvider"), true});

const state::FutureProviderFamily<QList<AuditLog>, QString> clientAuditLogsProvider(
    [](state::Ref& ref, const QString& clientId) -> QCoro::Task<QList<AuditLog>> {
        const auto source = ref.watch(auditLogDataSourceProvider());
        co_return co_await source->getClientAuditLogs(clientId);
    },
    state::ProviderOptions{QStringLiteral("clientAuditLogsProvider"), true});

const state::FutureProviderFamily<QList<AuditLog>, QString> projectAuditLogsProvider(
    [](state::Ref& ref, const QString& projectId) -> QCoro::Task<QList<AuditLog>> {
        const auto source = ref.watch(auditLogDataSourceProvider());
        co_return co_await source->getProjectAuditLogs(projectId);
    },
    state::ProviderOptions{QStringLiteral("projectAuditLogsProvider"), false});

QCoro::Task<state::NoValue> EmailLogNotifier::build(state::Ref&) {
    co_return state::NoValue{};
}

QCoro::Task<void> EmailLogNotifier::resend(QString emailLogId) {
    // A resend under way keeps its notifier even when the tile that started it goes away.
    const auto self = shared_from_this();
    state::KeepAliveLink keepAlive = ref().keepAlive();
    setLoading();
    const auto source = ref().read(emailLogDataSourceProvider());
    std::exception_ptr error;
    try {
        co_await source->resendEmail(emailLogId);
    } catch (...) {
        error = std::current_exception();
    }
    keepAlive.close();
    if (error) {
        setError(error);
        std::rethrow_exception(error);
    }
    setData(state::NoValue{});
}

const state::AsyncNotifierProvider<EmailLogNotifier> emailLogProvider(state::ProviderOptions{
    QStringLiteral("emailLogProvider"), true});

}  // namespace hm
