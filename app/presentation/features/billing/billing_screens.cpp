#include "presentation/features/billing/billing_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/common/dialogs/embedded_screen_dialog.h"
#include "presentation/features/billing/detail/invoice_detail_screen.h"
#include "presentation/features/billing/editor/invoice_editor_screen.h"
#include "presentation/features/billing/invoices_list_screen.h"
#include "presentation/features/billing/payment_detail_screen.h"
#include "presentation/features/billing/payment_screen.h"
#include "presentation/features/billing/payment_screen_hooks.h"
#include "presentation/features/billing/payments_list_screen.h"
#include "presentation/features/billing/plan/payment_plan_screen.h"
#include "presentation/features/billing/quick_payment_screen.h"
#include "presentation/features/payments/qb_payment_screen.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

namespace {

std::optional<QString> billingArgument(const ScreenRequest& request, const char* name) {
    const QString key = QString::fromLatin1(name);
    if (!request.has(key)) return std::nullopt;
    const QString value = request.text(key);
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

}  // namespace

void registerBillingScreens() {
    ScreenRegistry::add(QStringLiteral("InvoicesListScreen"), [](const ScreenRequest& request) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        InvoicesListParams params;
        params.projectId = billingArgument(request, "projectId");
        params.clientId = billingArgument(request, "clientId");
        params.clientName = billingArgument(request, "clientName");
        params.projectTitle = billingArgument(request, "projectTitle");
        params.status = billingArgument(request, "status");
        return new InvoicesListScreen(*container, params, BillingListHooks::shell(*container));
    });
    ScreenRegistry::add(QStringLiteral("InvoiceDetailScreen"), [](const ScreenRequest& request) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        return new InvoiceDetailScreen(*container, request.text(QStringLiteral("id")));
    });
    setEmbeddedInvoiceDetailBuilder([](const QString& invoiceId) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        return new InvoiceDetailScreen(*container, invoiceId, true);
    });
    ScreenRegistry::add(QStringLiteral("InvoiceEditorScreen"), [](const ScreenRequest& request) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        InvoiceEditorParams params;
        params.invoiceId = billingArgument(request, "id");
        params.orderId = billingArgument(request, "orderId");
        params.clientId = billingArgument(request, "clientId");
        params.projectId = billingArgument(request, "projectId");
        return new InvoiceEditorScreen(*container, params);
    });
    ScreenRegistry::add(QStringLiteral("PaymentPlanScreen"), [](const ScreenRequest& request) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        return new PaymentPlanScreen(*container, request.text(QStringLiteral("invoiceId")));
    });
    ScreenRegistry::add(QStringLiteral("PaymentsListScreen"), [](const ScreenRequest& request) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        return new PaymentsListScreen(*container, billingArgument(request, "status"),
                                      BillingListHooks::shell(*container));
    });
    ScreenRegistry::add(QStringLiteral("PaymentScreen"), [](const ScreenRequest& request) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        return new PaymentScreen(*container, request.text(QStringLiteral("invoiceId")),
                                 billingArgument(request, "installmentId"),
                                 PaymentScreenHooks::shell(*container));
    });
    ScreenRegistry::add(QStringLiteral("PaymentDetailScreen"), [](const ScreenRequest& request) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        return new PaymentDetailScreen(*container, request.text(QStringLiteral("paymentId")),
                                       PaymentDetailHooks::shell(*container));
    });
    ScreenRegistry::add(QStringLiteral("QuickPaymentScreen"), [](const ScreenRequest& request) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        QuickPaymentInputs inputs;
        inputs.quoteId = billingArgument(request, "quote_id");
        inputs.quoteLabel = request.text(QStringLiteral("quote_label"));
        return new QuickPaymentScreen(*container, std::move(inputs), PaymentScreenHooks::shell(*container));
    });
    ScreenRegistry::add(QStringLiteral("QbPaymentScreen"), [](const ScreenRequest& request) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        CardChargeRequest charge;
        charge.amount = request.args.value(QStringLiteral("amount")).toDouble();
        charge.clientId = request.text(QStringLiteral("clientId"));
        charge.projectId = request.text(QStringLiteral("projectId"));
        charge.description = billingArgument(request, "description");
        return new QbPaymentScreen(*container, std::move(charge), AccountNavigation::shell());
    });
}

}  // namespace hm
