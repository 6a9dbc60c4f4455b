#include <QDate>
#include <QDateTime>

#include "core/auth/auth_session.h"
#include "core/config/features.h"
#include "data/models/crm/trash_item.h"
#include "presentation/routing/route_tables.h"

namespace hm::routes {
namespace {

// The trash tab by the exact name of a kind of deleted record; none when no kind has that name.
RouteArg trashTab() {
    return {QStringLiteral("tab"),
            [](const router::RouterState& state, bool&) -> QVariant {
                const auto tab = state.queryParameter(QStringLiteral("tab"));
                if (!tab) return {};
                for (const auto& entry : EnumTraits<TrashEntityType>::entries) {
                    if (*tab == QLatin1String(entry.name.data(), static_cast<qsizetype>(entry.name.size()))) {
                        return static_cast<int>(entry.value);
                    }
                }
                return {};
            },
            {}};
}

// The planner's day: an ISO 8601 date or date-time; none when absent or unreadable.
RouteArg plannerDay() {
    return {QStringLiteral("date"),
            [](const router::RouterState& state, bool&) -> QVariant {
                const auto text = state.queryParameter(QStringLiteral("date"));
                if (!text) return {};
                QDate day = QDate::fromString(*text, Qt::ISODate);
                if (!day.isValid()) day = QDateTime::fromString(*text, Qt::ISODateWithMs).date();
                return day.isValid() ? QVariant(day) : QVariant();
            },
            {}};
}

RouteRow simple(const char* path, const char* screen, const char* unit = nullptr) {
    RouteRow row = RouteRow::screen(path, screen);
    return unit ? std::move(row).deferred(unit) : row;
}

// Back-office screens need the back-office role of the person signed in, besides the backend's own check.
router::RedirectFn backOfficeOnly(AuthSession& session) {
    return [&session](const router::RouterState&) -> std::optional<QString> {
        const AuthState& auth = session.auth();
        if (auth.signedIn() && auth.user && auth.user->isBackoffice) return std::nullopt;
        return QStringLiteral("/today");
    };
}

}  // namespace

std::vector<RouteRow> shellSettings() {
    return {
        simple("/settings/calendar", "CalendarSettingsScreen", "d_calendar_settings_screen"),
        RouteRow::redirectTo("/settings/activity-colors", "/settings/activity-types"),
        simple("/settings/activity-types", "ActivityTypesSettingsScreen", "d_activity_types_settings_screen"),
        simple("/settings/schedule-templates", "ScheduleTemplatesSettingsScreen",
               "d_schedule_templates_settings_screen"),
        simple("/settings/google-calendar", "GoogleCalendarSettingsScreen",
               "d_google_calendar_settings_screen"),
    };
}

std::vector<RouteRow> shellIntegrations() {
    using namespace arg;
    std::vector<RouteRow> rows;
    if (Features::enabled("integrations_v1")) {
        rows.push_back(RouteRow::screen("/settings/microsoft-calendar", "MicrosoftCalendarSettingsScreen",
                                        {query("mscal_error")})
                           .deferred("d_microsoft_calendar_settings_screen"));
        rows.push_back(RouteRow::screen("/settings/xero", "XeroScreen",
                                        {query("xero_error"), flag("xero_connected", "1")}));
        rows.push_back(simple("/settings/calendar-feed", "CalendarFeedScreen", "d_calendar_feed_screen"));
        rows.push_back(simple("/settings/payroll-export", "PayrollExportScreen", "d_payroll_export_screen"));
        rows.push_back(simple("/settings/quickbooks-desktop", "QuickBooksDesktopScreen"));
        rows.push_back(simple("/settings/accounting-export", "AccountingExportScreen"));
        rows.push_back(simple("/settings/zapier-make", "ZapierMakeScreen", "d_zapier_make_screen"));
    }
    if (Features::enabled("service")) {
        rows.push_back(simple("/settings/marketplace-leads", "MarketplaceLeadsScreen"));
        rows.push_back(simple("/settings/fleet", "FleetScreen"));
    }
    return rows;
}

std::vector<RouteRow> shellCompanySettings(AuthSession& session) {
    using R = RouteRow;
    using namespace arg;
    std::vector<RouteRow> rows{
        simple("/settings/holiday-messages", "HolidayMessagesScreen"),
        simple("/settings/work-hours", "WorkHoursSettingsScreen", "d_work_hours_settings_screen"),
        simple("/settings/quote-pdf", "QuotePdfCustomizerScreen", "d_quote_pdf_customizer_screen"),
        simple("/settings/invoice", "InvoiceSettingsScreen", "d_invoice_settings_screen"),
        simple("/settings/email-template", "EmailTemplateSettingsScreen", "d_email_template_settings_screen"),
        simple("/settings/company-forms", "CompanyFormsSettingsScreen", "d_company_forms_settings_screen"),
        simple("/settings/sms", "SmsSettingsScreen", "d_sms_settings_screen"),
        simple("/settings/document-numbering", "DocumentNumberingSettingsScreen",
               "d_document_numbering_settings_screen"),
        simple("/settings/modules", "CompanyModulesSettingsScreen"),
        simple("/settings/facilities", "FacilitiesScreen", "d_facilities_screen"),
        simple("/settings/kanban-workflow-designer", "KanbanWorkflowDesignerScreen",
               "d_kanban_workflow_designer_screen")
            .pageWithQuery(),
        simple("/settings/kanban-card-designer", "KanbanCardDesignerScreen", "d_kanban_card_designer_screen")
            .pageWithQuery(),
        simple("/settings/workflow-email-templates", "WorkflowEmailTemplatesScreen",
               "d_workflow_email_templates_screen"),
        R::screen("/settings/workflow-email-templates/form", "WorkflowEmailTemplateFormScreen", {query("id")})
            .deferred("d_workflow_email_template_form_screen"),
        simple("/settings/sms-templates", "SmsTemplatesScreen", "d_sms_templates_screen"),
        R::screen("/settings/sms-templates/form", "SmsTemplateFormScreen", {query("id")})
            .deferred("d_sms_template_form_screen"),
        simple("/daily-routes", "DailyRoutesScreen", "d_daily_routes_screen")
            .children({R::screen("detail/:id", "RouteDetailScreen", {path("id")})
                           .named("/daily-routes/detail")
                           .deferred("d_daily_routes_screen")
                           .page()}),
        R::redirectTo("/best-day-route", "/route-planner"),
        R::screen("/route-planner", "RoutePlannerScreen", {plannerDay()}).deferred("d_route_planner_screen"),
        simple("/settings/payment-methods", "PaymentMethodsScreen", "d_payment_methods_screen"),
        simple("/settings/payment-gateways", "PaymentGatewaysScreen", "d_payment_gateways_screen"),
        simple("/settings/tax-rates", "TaxRatesScreen", "d_tax_rates_screen"),
        simple("/settings/discount-presets", "DiscountPresetsScreen", "d_discount_presets_screen"),
        simple("/settings/departments", "DepartmentsScreen", "d_departments_screen"),
        simple("/settings/audit-log", "AuditLogScreen", "d_audit_log_screen"),
        R::screen("/settings/trash", "TrashScreen", {trashTab()}).deferred("d_trash_screen"),
        R::screen("/projects/quote-versions/:id", "QuoteVersionsScreen", {path("id")})
            .named("/projects/quote-versions")
            .deferred("d_quote_versions_screen"),
        simple("/settings/client-portal", "ClientPortalSettingsScreen", "d_client_portal_settings_screen"),
        simple("/settings/chat-widget", "ChatWidgetSettingsScreen", "d_chat_widget_settings_screen"),
        simple("/settings/lead-sources", "LeadSourcesScreen", "d_lead_sources_screen"),
        simple("/settings/account-types", "AccountTypesScreen", "d_account_types_screen"),
        simple("/settings/api", "ApiSettingsScreen", "d_api_settings_screen"),
        simple("/settings/webhooks", "WebhooksSettingsScreen", "d_webhooks_settings_screen"),
        simple("/settings/contract-templates", "ContractTemplatesScreen", "d_contract_templates_screen"),
        R::screen("/settings/contract-templates/form", "ContractTemplateFormScreen", {query("id")})
            .deferred("d_contract_template_form_screen"),
        R::screen("/contracts/detail", "ContractDetailScreen", {required("id")}),
        simple("/settings/install-sign-off-templates", "InstallSignOffTemplatesScreen",
               "d_install_sign_off_templates_screen"),
        R::screen("/settings/install-sign-off-templates/form", "InstallSignOffTemplateFormScreen",
                  {query("id")})
            .deferred("d_install_sign_off_template_form_screen"),
        simple("/widget-embed", "ShowcaseScreen"),
        simple("/quote-widget", "QuoteWidgetScreen"),
        simple("/client-reviews", "ClientReviewsDashboardScreen", "d_client_reviews_dashboard_screen"),
        simple("/client-reviews/settings", "ClientReviewsSettingsScreen"),
        R::screen("/tasks", "TasksScreen", {query("discuss")}).deferred("d_tasks_screen"),
        simple("/reminders", "RemindersScreen", "d_reminders_screen"),
        simple("/support-tickets", "SupportTicketsScreen")
            .children({R::screen("create", "CreateTicketScreen"),
                       R::screen(":id", "SupportTicketDetailScreen", {path("id")})
                           .named("/support-tickets/detail")
                           .page()}),
    };
    const char* const backOffice[][3] = {
        {"/settings/backoffice", "BackofficeScreen", "d_backoffice_screen"},
        {"/settings/admin-users", "AdminUsersScreen", "d_admin_users_screen"},
        {"/settings/admin-companies", "AdminCompaniesScreen", "d_admin_companies_screen"},
    };
    for (const auto& row : backOffice)
        rows.push_back(simple(row[0], row[1], row[2]).redirect(backOfficeOnly(session)));
    rows.push_back(
        R::screen("/settings/admin-company/:companyId", "AdminCompanyDetailScreen", {path("companyId")})
            .named("/settings/admin-company")
            .deferred("d_admin_company_detail_screen")
            .redirect(backOfficeOnly(session)));
    return rows;
}

}  // namespace hm::routes
