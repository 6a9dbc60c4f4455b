#include "data/models/crm/entity_prefill_data.h"
#include "data/models/quotes/document_template.h"
#include "data/models/scheduling/facility.h"
#include "data/models/supplier.h"
#include "presentation/routing/route_tables.h"

namespace hm::routes {
namespace {

// The schedule's mode from the query, compared letter for letter: 2 crew, 3 labor, 0 otherwise.
RouteArg scheduleMode() {
    return {QStringLiteral("mode"),
            [](const router::RouterState& state, bool&) -> QVariant {
                const auto mode = state.queryParameter(QStringLiteral("mode"));
                if (mode == QStringLiteral("crew")) return 2;
                if (mode == QStringLiteral("labor")) return 3;
                return 0;
            },
            {}};
}

// The child "detail/:id" of `parent`, named after the parent.
RouteRow detail(const QString& parent, const QString& screen, const QString& unit = {}) {
    RouteRow row = RouteRow::screen("detail/:id", screen, {arg::path("id")}).named(parent + "/detail").page();
    return unit.isEmpty() ? row : std::move(row).deferred(unit);
}

}  // namespace

std::vector<RouteRow> shellWork() {
    using R = RouteRow;
    using namespace arg;
    std::vector<RouteRow> rows;
    rows.push_back(R::screen("/settings", "SettingsScreen").deferred("d_settings_screen"));
    rows.push_back(R::screen("/changelog", "ChangelogScreen").deferred("d_changelog_screen"));
    rows.push_back(R::redirectTo("/dashboard", "/today"));
    rows.push_back(R::screen("/analytics", "ReportsScreen").deferred("d_reports_screen"));
    rows.push_back(
        R::screen("/financial-metrics", "FinancialMetricsScreen").deferred("d_financial_metrics_screen"));
    rows.push_back(R::screen("/clients", "ClientsListScreen")
                       .deferred("d_clients_list_screen")
                       .children({detail("/clients", "ClientDetailScreen", "d_client_detail_screen")}));
    rows.push_back(
        R::screen("/accounts", "AccountsListScreen")
            .deferred("d_accounts_list_screen")
            .children(
                {R::screen("group-contacts", "AccountGroupingScreen").deferred("d_account_grouping_screen"),
                 detail("/accounts", "AccountDetailScreen")}));
    rows.push_back(R::screen("/projects", "ProjectsListScreen", {query("clientId")})
                       .deferred("d_projects_list_screen")
                       .children({R::screen("detail/:id", "ProjectDetailScreen",
                                            {path("id"), flag("openChat", "true"),
                                             flag("openClientChat", "true"), query("tab"), query("date")})
                                      .named("/projects/detail")
                                      .deferred("d_project_detail_screen")
                                      .pageWithQuery()}));
    rows.push_back(
        R::screen("/projects/kanban", "ProjectsKanbanScreen").deferred("d_projects_kanban_screen"));
    rows.push_back(R::screen("/quotes", "QuotesListScreen",
                             {query("projectId"), query("clientName"), query("projectTitle")})
                       .deferred("d_quotes_list_screen")
                       .children({detail("/quotes", "QuoteDetailScreen")}));
    rows.push_back(R::screen("/orders", "OrdersListScreen",
                             {query("projectId"), query("clientName"), query("projectTitle")})
                       .deferred("d_orders_list_screen")
                       .children({detail("/orders", "OrderDetailScreen")}));
    rows.push_back(R::screen("/procurement/requisitions", "RequisitionsListScreen")
                       .deferred("d_requisitions_list_screen")
                       .children({detail("/procurement/requisitions", "RequisitionDetailScreen",
                                         "d_requisition_detail_screen")}));
    rows.push_back(R::screen("/procurement/purchase-orders", "PurchaseOrdersScreen")
                       .deferred("d_purchase_orders_screen")
                       .children({detail("/procurement/purchase-orders", "PurchaseOrderDetailPage",
                                         "d_purchase_order_detail_screen")}));
    rows.push_back(R::screen("/procurement/vendor-bills", "VendorBillsListScreen")
                       .deferred("d_vendor_bills_list_screen")
                       .children({detail("/procurement/vendor-bills", "VendorBillDetailScreen",
                                         "d_vendor_bill_detail_screen")}));
    rows.push_back(R::screen("/invoices", "InvoicesListScreen",
                             {query("projectId"), query("clientId"), query("clientName"),
                              query("projectTitle"), query("status")})
                       .children({detail("/invoices", "InvoiceDetailScreen")}));
    rows.push_back(
        R::screen("/payments", "PaymentsListScreen", {query("status")}).deferred("d_payments_list_screen"));
    rows.push_back(
        R::screen("/commissions", "CommissionReportScreen").deferred("d_commission_report_screen"));
    rows.push_back(R::screen("/accounting", "AccountingScreen").deferred("d_accounting_screen"));
    rows.push_back(R::screen("/settings/accounting", "AccountingSettingsScreen")
                       .deferred("d_accounting_settings_screen"));
    rows.push_back(R::screen("/payroll", "PayrollScreen").deferred("d_payroll_screen"));
    rows.push_back(
        R::screen("/financial/bank-statement", "BankStatementScreen", {flag("bank_connected", "1")})
            .deferred("d_bank_statement_screen"));
    rows.push_back(R::screen("/financial", "FinancialScreen")
                       .deferred("d_financial_screen")
                       .children({detail("/financial", "FinancialTransactionDetailScreen",
                                         "d_financial_transaction_detail_screen")}));
    rows.push_back(R::screen("/job-schedule", "CompanyScheduleScreen", {scheduleMode()})
                       .noName()
                       .deferred("d_company_schedule_screen")
                       .guard("schedule", "/calendar")
                       .children({R::screen(":projectId", "JobScheduleScreen", {path("projectId")})
                                      .noName()
                                      .keyedBy(key::param("projectId"))
                                      .deferred("d_job_schedule_screen")}));
    rows.push_back(R::screen("/calendar", "CalendarScreen", {query("activityId")})
                       .deferred("d_calendar_screen")
                       .children({R::screen("activity/:id", "ActivityDetailScreen", {path("id")})
                                      .named("/calendar/activity")
                                      .deferred("d_activity_detail_screen")
                                      .page()}));
    rows.push_back(R::screen("/suppliers", "SuppliersScreen").deferred("d_suppliers_screen"));
    rows.push_back(R::screen("/company/team", "TeamScreen").deferred("d_team_screen"));
    rows.push_back(R::screen("/company/team/members-schedule", "MembersScheduleScreen", {query("companyId")})
                       .deferred("d_members_schedule_screen"));
    // A member's permissions come only from inside the app; a link cannot pre-fill rights.
    rows.push_back(
        R::screen(
            "/company/team/member-form", "TeamMemberFormScreen",
            {query("companyId", true), query("memberId"), query("memberEmail"), query("memberName"),
             query("memberPhone"), query("memberRole"), inApp("memberPermissionsJson"),
             query("memberFacilityId"), query("memberFacilityIdsJson"), query("memberDepartmentId"),
             query("memberClockReviewerId"), query("memberRequireClockPhoto"),
             query("memberRequireClockJustification"), query("memberAvatar"), query("memberTimeClockOnly")})
            .deferred("d_team_member_form_screen"));
    rows.push_back(R::screen("/company/team/roles", "CustomRolesScreen", {query("companyId", true)})
                       .deferred("d_custom_roles_screen"));
    rows.push_back(
        R::screen("/company/team/roles/form", "CustomRoleFormScreen",
                  {query("companyId", true), query("roleId"), query("roleName"), query("roleDescription"),
                   inApp("rolePermissionsJson"), query("roleMetadataJson")})
            .deferred("d_custom_role_form_screen"));
    rows.push_back(R::screen("/quickbooks", "QuickBooksConnectScreen",
                             {flag("quickbooks_connected", "true"), query("quickbooks_error")})
                       .deferred("d_quickbooks_connect_screen")
                       .pageWithQuery());
    rows.push_back(R::screen("/companycam", "CompanyCamConnectScreen",
                             {flag("companycam_connected", "true"), query("companycam_error")})
                       .deferred("d_companycam_connect_screen")
                       .pageWithQuery());
    rows.push_back(R::screen("/time-clock", "TimeClockScreen", {flag("punch", "1")})
                       .deferred("d_time_clock_screen")
                       .pageWithQuery());
    rows.push_back(
        R::screen("/time-clock-reports", "TimeClockReportsScreen").deferred("d_time_clock_reports_screen"));
    rows.push_back(
        R::screen("/time-clock-admin", "TimeClockAdminScreen").deferred("d_time_clock_admin_screen"));
    rows.push_back(
        R::screen("/time-clock-review", "TimeClockReviewScreen").deferred("d_time_clock_review_screen"));
    rows.push_back(R::screen("/timesheets", "TimesheetsScreen").deferred("d_timesheets_screen"));
    rows.push_back(R::screen("/crew-clock", "CrewClockScreen").deferred("d_crew_clock_screen"));
    rows.push_back(R::screen("/time-off", "TimeOffScreen").deferred("d_time_off_screen"));
    rows.push_back(R::screen("/company/edit", "CompanyEditScreen").deferred("d_company_edit_screen"));
    rows.push_back(
        R::screen("/company/setup", "CompanySetupWizardScreen", {query("next"), flag("new", "1")}));
    rows.push_back(R::screen("/settings/profile/change-password", "ChangePasswordScreen")
                       .deferred("d_change_password_screen"));
    rows.push_back(R::screen("/settings/company-files", "CompanyFilesScreen", {query("companyId", true)})
                       .deferred("d_company_files_screen"));
    rows.push_back(R::screen("/clients/files/:id", "ClientFilesScreen", {path("id"), query("name", true)})
                       .named("/clients/files")
                       .deferred("d_client_files_screen")
                       .page());
    rows.push_back(
        R::screen("/clients/contact-import", "ContactImportScreen").deferred("d_contact_import_screen"));
    rows.push_back(R::screen("/clients/contact-import/preview", "ContactPreviewScreen")
                       .deferred("d_contact_preview_screen"));
    rows.push_back(R::screen("/settings/document-template-editor", "QuotePdfCustomizerScreen",
                             {extraOf<DocumentTemplate>("template")})
                       .deferred("d_quote_pdf_customizer_screen"));
    rows.push_back(R::screen("/settings/document-templates", "DocumentTemplateListScreen")
                       .deferred("d_document_template_list_screen"));
    rows.push_back(
        R::screen("/settings/facilities/form", "FacilityFormScreen", {extraOf<Facility>("facility")})
            .deferred("d_facility_form_screen"));
    rows.push_back(R::screen("/settings/facilities/service-areas", "ServiceAreaMapScreen",
                             {extraOf<Facility>("facility")})
                       .deferred("d_service_area_map_screen")
                       .redirect([](const router::RouterState& state) -> std::optional<QString> {
                           if (state.extraAs<Facility>()) return std::nullopt;
                           return QStringLiteral("/settings/facilities");
                       }));
    rows.push_back(R::screen("/suppliers/form", "SupplierFormScreen",
                             {extraOf<Supplier>("supplier"), query("name"),
                              extraOf<EntityPrefillData>("prefill"), query("sourceClientId")})
                       .deferred("d_supplier_form_screen"));
    rows.push_back(R::screen("/company/:id", "CompanyProfileScreen", {path("id")})
                       .named("company-profile")
                       .deferred("d_company_profile_screen")
                       .page());
    rows.push_back(
        R::screen("/reviews", "ReviewsListScreen", {query("companyId")}).deferred("d_reviews_list_screen"));
    rows.push_back(R::screen("/reviews/create", "ReviewCreateScreen", {query("companyId")})
                       .deferred("d_review_create_screen"));
    rows.push_back(R::screen("/chat/:conversationId", "ChatScreenWrapper", {path("conversationId")})
                       .named("/chat")
                       .page());
    rows.push_back(R::screen("/notifications", "NotificationsScreen").deferred("d_notifications_screen"));
    rows.push_back(R::screen("/settings/notifications", "NotificationSettingsScreen")
                       .deferred("d_notification_settings_screen"));
    rows.push_back(R::screen("/settings/notifications/company", "CompanyNotificationSettingsScreen")
                       .deferred("d_company_notification_settings_screen"));
    rows.push_back(R::screen("/settings/profile", "ProfileEditScreen").deferred("d_profile_edit_screen"));
    rows.push_back(R::screen("/settings/preferences", "PreferencesScreen").deferred("d_preferences_screen"));
    rows.push_back(R::screen("/settings/project-table-columns", "ProjectTableColumnsScreen")
                       .deferred("d_project_table_columns_screen"));
    rows.push_back(R::screen("/accounts/create", "AccountFormScreen", {extraOf<EntityPrefillData>("prefill")})
                       .deferred("d_account_form_screen"));
    rows.push_back(
        R::screen("/accounts/edit/:id", "AccountEditWrapper", {path("id")}).named("/accounts/edit").page());
    rows.push_back(R::screen("/global-search-results", "GlobalSearchResultsScreen", {query("q", true)})
                       .deferred("d_global_search_results_screen"));
    rows.push_back(R::screen("/clients/create", "ClientFormScreen",
                             {query("accountId"), query("accountName"), flag("onboarding", "1"),
                              extraOf<EntityPrefillData>("prefill")})
                       .deferred("d_client_form_screen"));
    rows.push_back(
        R::screen("/clients/edit/:id", "ClientEditWrapper", {path("id")}).named("/clients/edit").page());
    rows.push_back(R::screen("/projects/create", "ProjectFormScreen",
                             {query("clientId"), query("accountId"), flag("skipNextSteps", "true")})
                       .deferred("d_project_form_screen"));
    rows.push_back(
        R::screen("/projects/edit/:id", "ProjectEditWrapper", {path("id")}).named("/projects/edit").page());
    return rows;
}

}  // namespace hm::routes
