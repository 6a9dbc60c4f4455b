#include <QDateTime>
#include <QVariantMap>

#include "core/config/features.h"
#include "data/models/procurement/vendor_bill_prefill.h"
#include "presentation/routing/charge_request_rule.h"
#include "presentation/routing/route_tables.h"

namespace hm::routes {
namespace {

RouteArg chargeAmount() {
    return {QStringLiteral("amount"),
            [](const router::RouterState& state, bool& missing) -> QVariant {
                const auto amount =
                    ChargeRequestRule::positiveAmount(ChargeRequestRule::value(state, "amount"));
                if (!amount) missing = true;
                return amount.value_or(0.0);
            },
            {}};
}

// The quick payment reads "quote_id" and "quote_label" of a map handed along; any other object counts as
// empty.
RouteArg quickPaymentEntry(const QString& key) {
    return {key,
            [key](const router::RouterState& state, bool&) -> QVariant {
                const auto* map = state.extraAs<QVariantMap>();
                if (!map || !map->contains(key)) return {};
                return map->value(key);
            },
            {}};
}

RouteArg projectToRefresh() {
    return {QStringLiteral("refreshProjectId"),
            [](const router::RouterState& state, bool&) -> QVariant {
                const auto* text = state.extraAs<QString>();
                return text ? QVariant(*text) : QVariant();
            },
            {}};
}

}  // namespace

std::vector<RouteRow> shellMoneyAndImports() {
    using R = RouteRow;
    using namespace arg;
    std::vector<RouteRow> rows;
    rows.push_back(R::screen("/projects/job-map", "JobMapScreen").deferred("d_job_map_screen"));
    rows.push_back(
        R::screen("/quotes/create", "QuoteFormScreen", {query("projectId")}).deferred("d_quote_form_screen"));
    rows.push_back(
        R::screen("/quotes/edit/:id", "QuoteEditWrapper", {path("id")}).named("/quotes/edit").page());
    rows.push_back(R::screen("/project-estimates/detail/:id", "ProjectEstimateDetailScreen",
                             {path("id"), projectToRefresh()})
                       .named("/project-estimates/detail")
                       .deferred("d_project_estimate_detail_screen")
                       .page());
    rows.push_back(R::screen("/csv-import", "CsvImportScreen"));
    rows.push_back(
        R::screen("/procore-import", "ProcoreImportScreen").noName().deferred("d_procore_import_screen"));
    rows.push_back(R::screen("/calendar-import", "CalendarImportScreen"));
    rows.push_back(R::screen("/import-history", "ImportHistoryScreen").deferred("d_import_history_screen"));
    rows.push_back(R::screen("/calendar/schedule", "WeekScheduleScreen")
                       .deferred("d_week_schedule_screen")
                       .redirect([](const router::RouterState&) -> std::optional<QString> {
                           if (Features::enabled("crew_v2") && Features::enabled("schedule")) {
                               return QStringLiteral("/job-schedule?mode=crew");
                           }
                           return std::nullopt;
                       }));
    rows.push_back(R::screen("/calendar/workload", "DailyWorkloadScreen"));
    rows.push_back(R::screen("/calendar/activity/edit/:id", "EditActivityScreen", {path("id")})
                       .named("/calendar/activity/edit")
                       .deferred("d_edit_activity_screen")
                       .page());
    rows.push_back(R::screen("/procurement/requisitions/new", "RequisitionFormScreen", {query("project_id")})
                       .deferred("d_requisition_form_screen")
                       .page());
    rows.push_back(R::screen("/procurement/requisitions/new/:id", "RequisitionFormScreen", {path("id")})
                       .named("/procurement/requisitions/new_edit")
                       .deferred("d_requisition_form_screen")
                       .page());
    rows.push_back(R::screen("/procurement/vendor-bills/new", "VendorBillFormScreen",
                             {extraOf<VendorBillPrefill>("prefill")})
                       .page());
    rows.push_back(R::screen("/procurement/vendor-bills/new/:id", "VendorBillFormScreen", {path("id")})
                       .named("/procurement/vendor-bills/new_edit")
                       .page());
    rows.push_back(R::screen("/team-map", "TeamMapScreen").deferred("d_team_map_screen"));
    rows.push_back(R::screen("/invoices/create", "InvoiceEditorScreen",
                             {query("orderId"), query("clientId"), query("projectId")})
                       .deferred("d_invoice_editor_screen"));
    rows.push_back(R::screen("/invoices/edit/:id", "InvoiceEditorScreen", {path("id")})
                       .named("/invoices/edit")
                       .deferred("d_invoice_editor_screen")
                       .page());
    rows.push_back(
        R::screen("/payment/:invoiceId", "PaymentScreen", {path("invoiceId"), query("installmentId")})
            .named("/payment")
            .deferred("d_payment_screen")
            .page());
    rows.push_back(R::screen("/payments/detail/:paymentId", "PaymentDetailScreen", {path("paymentId")})
                       .named("/payments/detail")
                       .deferred("d_payment_detail_screen")
                       .page());
    rows.push_back(R::screen("/quick-payment", "QuickPaymentScreen",
                             {quickPaymentEntry("quote_id"), quickPaymentEntry("quote_label")})
                       .deferred("d_quick_payment_screen"));
    rows.push_back(R::screen("/payments/charge", "QbPaymentScreen",
                             {chargeAmount(), inApp("clientId"), inApp("projectId"), inApp("description")})
                       .redirect(ChargeRequestRule::redirect)
                       .deferred("d_qb_payment_screen")
                       .pageByFullLocation());
    rows.push_back(R::screen("/payment-plan/:invoiceId", "PaymentPlanScreen", {path("invoiceId")})
                       .named("/payment-plan")
                       .deferred("d_payment_plan_screen")
                       .page());
    rows.push_back(R::screen("/financial/create", "FinancialTransactionFormScreen")
                       .deferred("d_financial_transaction_form_screen"));
    rows.push_back(R::screen("/financial/edit/:id", "FinancialTransactionFormScreen", {path("id")})
                       .named("/financial/edit")
                       .deferred("d_financial_transaction_form_screen")
                       .page());
    rows.push_back(
        R::screen("/financial/bank-accounts", "BankAccountsScreen").deferred("d_bank_accounts_screen"));
    rows.push_back(R::screen("/financial/bank-reconciliation/:bankAccountId", "BankReconciliationScreen",
                             {path("bankAccountId")})
                       .named("/financial/bank-reconciliation")
                       .deferred("d_bank_reconciliation_screen")
                       .page());
    const char* const quickBooks[][3] = {
        {"/quickbooks/sync-history", "QuickBooksSyncHistoryScreen", "d_quickbooks_sync_history_screen"},
        {"/quickbooks/mappings", "QuickBooksMappingsScreen", "d_quickbooks_mappings_screen"},
        {"/quickbooks/export-queue", "QuickBooksExportQueueScreen", "d_quickbooks_export_queue_screen"},
        {"/quickbooks/settings", "QuickBooksSettingsScreen", "d_quickbooks_settings_screen"},
        {"/integrations/quickbooks/pending", "QuickBooksPendingChangesScreen",
         "d_quickbooks_pending_changes_screen"},
        {"/quickbooks/tax-mapping", "QuickBooksTaxMappingScreen", "d_quickbooks_tax_mapping_screen"},
        {"/quickbooks/browse", "QuickBooksBrowseScreen", "d_quickbooks_browse_screen"},
        {"/quickbooks/sync-preview", "QuickBooksSyncPreviewScreen", "d_quickbooks_sync_preview_screen"},
        {"/quickbooks/financial-dashboard", "QuickBooksFinancialDashboardScreen",
         "d_quickbooks_financial_dashboard_screen"},
    };
    for (const auto& row : quickBooks) rows.push_back(R::screen(row[0], row[1]).deferred(row[2]));
    return rows;
}

}  // namespace hm::routes
