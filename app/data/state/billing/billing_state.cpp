#include "data/state/billing/billing_state.h"

#include <QDate>

#include "core/errors/app_exception.h"
#include "core/state/ref.h"
#include "data/json/json.h"
#include "data/repositories/billing_repository.h"
#include "data/repositories/current_company_id_state.h"
#include "data/state/billing/invoices_filter_notifier.h"
#include "data/state/billing/invoices_state.h"
#include "data/state/billing/payments_state.h"
#include "data/state/crm/client_record_lists_state.h"
#include "data/state/crm/project_lookups.h"

namespace hm {

namespace {

std::shared_ptr<BillingRepository> companyBillingRepository(state::Ref& ref) {
    ref.watch(currentCompanyIdProvider);
    return ref.watch(billingRepositoryProvider());
}

// The part of the invoice filter the figures depend on; equal periods keep the figures as they are.
struct InvoiceStatsPeriod {
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<QString> salesperson;
    bool operator==(const InvoiceStatsPeriod&) const = default;
};

std::optional<QDate> localDayOf(const std::optional<DateTime>& moment) {
    if (!moment) return std::nullopt;
    return moment->toLocal().toQDateTime().date();
}

const state::Provider<InvoiceStatsPeriod> invoiceStatsPeriodProvider(
    [](state::Ref& ref) {
        const InvoicesFilter& filter = ref.watch(invoicesFilterProvider);
        return InvoiceStatsPeriod{localDayOf(filter.dateFrom), localDayOf(filter.dateTo), filter.salesperson};
    },
    state::ProviderOptions{QStringLiteral("invoiceStatsPeriodProvider"), true});

}  // namespace

QCoro::Task<QList<Payment>> paymentsOrEmptyOn403(QCoro::Task<QList<Payment>> load) {
    try {
        co_return co_await std::move(load);
    } catch (const AppException& error) {
        if (error.statusCode() != 403) throw;
    }
    co_return QList<Payment>();
}

const state::FutureProviderFamily<Invoice, QString> invoiceProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<Invoice> {
        const auto repository = companyBillingRepository(ref);
        co_return co_await repository->getInvoice(id);
    },
    state::ProviderOptions{QStringLiteral("invoiceProvider"), true});

const state::FutureProviderFamily<QList<Payment>, QString> invoicePaymentsProvider(
    [](state::Ref& ref, const QString& invoiceId) -> QCoro::Task<QList<Payment>> {
        const auto repository = companyBillingRepository(ref);
        co_return co_await repository->getInvoicePayments(invoiceId);
    },
    state::ProviderOptions{QStringLiteral("invoicePaymentsProvider"), true});

const state::FutureProviderFamily<Payment, QString> paymentProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<Payment> {
        const auto repository = companyBillingRepository(ref);
        co_return co_await repository->getPayment(id);
    },
    state::ProviderOptions{QStringLiteral("paymentProvider"), true});

const state::FutureProviderFamily<QList<Payment>, QString> projectPaymentsProvider(
    [](state::Ref& ref, const QString& projectId) -> QCoro::Task<QList<Payment>> {
        const auto repository = companyBillingRepository(ref);
        co_return co_await paymentsOrEmptyOn403(repository->getPayments(100, std::nullopt, projectId));
    },
    state::ProviderOptions{QStringLiteral("projectPaymentsProvider"), false});

const state::FutureProvider<JsonValue> invoiceStatsProvider(
    [](state::Ref& ref) -> QCoro::Task<JsonValue> {
        const InvoiceStatsPeriod period = ref.watch(invoiceStatsPeriodProvider);
        const auto repository = companyBillingRepository(ref);
        co_return JsonValue(co_await repository->getInvoiceStats(period.from, period.to, period.salesperson));
    },
    state::ProviderOptions{QStringLiteral("invoiceStatsProvider"), true});

const state::FutureProvider<JsonValue> paymentStatsProvider(
    [](state::Ref& ref) -> QCoro::Task<JsonValue> {
        const auto repository = companyBillingRepository(ref);
        co_return JsonValue(co_await repository->getPaymentStats());
    },
    state::ProviderOptions{QStringLiteral("paymentStatsProvider"), true});

bool invoiceStillOwes(const Invoice& invoice) {
    return invoice.balanceDue() > 0.005 && invoice.status != InvoiceStatus::paid &&
           invoice.status != InvoiceStatus::cancelled;
}

QCoro::Task<QList<Invoice>> openInvoicesMatching(state::ProviderContainer& container, QString search,
                                                 QSet<QString> excluded) {
    const auto repository = container.read(billingRepositoryProvider());
    const WholeList<Invoice> found = co_await repository->getInvoices(std::nullopt, std::nullopt, search);
    QList<Invoice> open;
    for (const Invoice& invoice : found.items)
        if (invoiceStillOwes(invoice) && !excluded.contains(invoice.id)) open.append(invoice);
    co_return open;
}

void invalidateInvoiceLists(state::ProviderContainer& container) {
    invalidateFamily(container, invoicesProvider);
    container.invalidate(invoiceStatsProvider);
}

void invalidatePaymentLists(state::ProviderContainer& container) {
    invalidateFamily(container, paymentsProvider);
    container.invalidate(paymentStatsProvider);
    invalidateInvoiceLists(container);
    invalidateFamily(container, projectInvoicesProvider);
    invalidateFamily(container, projectPaymentsProvider);
}

}  // namespace hm
