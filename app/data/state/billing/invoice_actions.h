#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/no_value.h"
#include "data/json/json_fwd.h"
#include "data/models/billing/invoice.h"

namespace hm {

class BillingRepository;

namespace state {
class ProviderContainer;
}

// The only way screens change invoices. Each command sends one request, publishes its progress and then
// reloads what the change touched; the caller gets the result or the failure either way. A command that
// ends after the holder was torn down publishes and reloads nothing.
class InvoiceActions : public state::AsyncNotifier<state::NoValue> {
public:
    QCoro::Task<state::NoValue> build(state::Ref& ref) override;

    // Reload the invoice lists (and, for an update, the invoice) after success only.
    QCoro::Task<Invoice> createInvoice(Json fields);
    QCoro::Task<Invoice> updateInvoice(QString id, Json fields);
    // A 422 naming the order's invoice reaches the caller as InvoiceAlreadyExistsException.
    QCoro::Task<Invoice> createFromOrder(QString orderId);

    // These reload after a refusal too, so the screen shows the invoice as the backend now holds it.
    QCoro::Task<Invoice> sendInvoice(QString id, QStringList cc, std::optional<QString> customMessage,
                                     QString email, Json extra);
    QCoro::Task<Invoice> resendInvoice(QString id, QStringList cc, std::optional<QString> customMessage,
                                       QString email, Json extra);
    QCoro::Task<Invoice> activateInvoice(QString id);
    QCoro::Task<Invoice> exportToQuickBooks(QString id);
    QCoro::Task<Invoice> pullQuickBooksPayments(QString id);

    // Hides the invoice from every list at once; it comes back only when the backend refuses.
    QCoro::Task<> deleteInvoice(QString id);

private:
    using Refresh = std::function<void(state::ProviderContainer&)>;
    // Publishes the outcome and runs `refresh` (after a failure too when told), unless torn down meanwhile.
    void settle(const std::exception_ptr& failure, state::ProviderContainer& container,
                const Refresh& refresh, bool alsoAfterFailure);
    std::shared_ptr<BillingRepository> repository();
};

// Lives for the whole run.
extern const state::AsyncNotifierProvider<InvoiceActions> invoiceActionsProvider;

}  // namespace hm
