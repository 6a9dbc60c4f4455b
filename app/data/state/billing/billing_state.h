#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/json/json_value.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// The single invoices and payments and the figures the billing views watch; each is dropped when no view
// watches it. The lists live in invoices_state.h and payments_state.h; a job's and a client's invoices and
// a client's payments in client_record_lists_state.h.
extern const state::FutureProviderFamily<Invoice, QString> invoiceProvider;
extern const state::FutureProviderFamily<QList<Payment>, QString> invoicePaymentsProvider;
extern const state::FutureProviderFamily<Payment, QString> paymentProvider;
// A job's first 100 payments; a refusal (403) reads as none. Kept for the run.
extern const state::FutureProviderFamily<QList<Payment>, QString> projectPaymentsProvider;
// The backend's invoice figures ("total", "total_invoices", "by_status") for the invoice filter's period and
// salesperson; other filter changes do not reload them.
extern const state::FutureProvider<JsonValue> invoiceStatsProvider;
extern const state::FutureProvider<JsonValue> paymentStatsProvider;

// Awaits `load`; a refusal (403) gives no payments instead of a failure, for roles without access to them.
QCoro::Task<QList<Payment>> paymentsOrEmptyOn403(QCoro::Task<QList<Payment>> load);

// The invoices matching `search` (every page; an empty search is all of them) that still owe money, are
// neither paid nor cancelled and are not in `excluded`, in the backend's order. Nothing is cached: the
// payment screen's invoice picker asks afresh each time.
QCoro::Task<QList<Invoice>> openInvoicesMatching(state::ProviderContainer& container, QString search,
                                                 QSet<QString> excluded);
// More than half a cent still owed, and neither paid nor cancelled.
bool invoiceStillOwes(const Invoice& invoice);

// Every invoice list (all keys) and the invoice figures.
void invalidateInvoiceLists(state::ProviderContainer& container);
// What a payment change touches: the payment lists and figures, the invoice lists and figures, and every
// job's invoices and payments.
void invalidatePaymentLists(state::ProviderContainer& container);

}  // namespace hm
