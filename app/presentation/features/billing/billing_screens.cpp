#include "presentation/features/billing/billing_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/features/billing/detail/invoice_detail_screen.h"
#include "presentation/features/billing/editor/invoice_editor_screen.h"
#include "presentation/features/billing/invoices_list_screen.h"
#include "presentation/features/billing/payments_list_screen.h"
#include "presentation/features/billing/plan/payment_plan_screen.h"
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
}

}  // namespace hm
