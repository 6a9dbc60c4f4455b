#include "presentation/features/settings/related_settings_registry.h"

#include <map>

#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

#define HM_LABEL(getter, english) [] { return uiText(&AppLocalizations::getter, english); }
#define HM_LITERAL(text) [] { return QStringLiteral(text); }
using P = RelatedSettingPermission;

// clang-format off
const RelatedSetting accountTypes{0xe893, HM_LABEL(accountTypesSettings, "Account Types"), QStringLiteral("/settings/account-types"), P::editCompany};
const RelatedSetting clientReviews{0xf054, HM_LABEL(clientReviews, "Client Reviews"), QStringLiteral("/client-reviews"), P::editCompany};
const RelatedSetting clientPortal{0xe894, HM_LABEL(clientPortal, "Client Portal"), QStringLiteral("/settings/client-portal"), P::editCompany};
const RelatedSetting emailTemplate{0xe0e1, HM_LABEL(emailTemplate, "Email Template"), QStringLiteral("/settings/email-template"), P::editCompany};
const RelatedSetting textMessages{0xe625, HM_LABEL(smsNotifications, "SMS Notifications"), QStringLiteral("/settings/sms"), P::editCompany};
const RelatedSetting workflowDesigner{0xe97a, HM_LABEL(workflowDesigner, "Workflow Designer"), QStringLiteral("/settings/kanban-workflow-designer"), P::editCompany};
const RelatedSetting activityTypesOutlined{0xe574, HM_LABEL(activityTypes, "Activity Types"), QStringLiteral("/settings/activity-types"), P::editCompany};
const RelatedSetting activityTypes{0xe8f0, HM_LABEL(activityTypes, "Activity Types"), QStringLiteral("/settings/activity-types"), P::editCompany};
const RelatedSetting signOffTemplates{0xe862, HM_LABEL(installSignOffTemplates, "Install Sign-Off Templates"), QStringLiteral("/settings/install-sign-off-templates"), P::editCompany};
const RelatedSetting departments{0xe886, HM_LABEL(departments, "Departments"), QStringLiteral("/settings/departments"), P::editCompany};
const RelatedSetting facilities{0xe0af, HM_LABEL(facilities, "Facilities"), QStringLiteral("/settings/facilities"), P::editCompany};
const RelatedSetting documentNumbering{0xe242, HM_LABEL(documentNumbering, "Document Numbering"), QStringLiteral("/settings/document-numbering"), P::editCompany};
const RelatedSetting calendarSettings{0xebcc, HM_LABEL(calendarSettings, "Calendar Settings"), QStringLiteral("/settings/calendar"), P::editCompany};
const RelatedSetting workHours{0xe192, HM_LABEL(companyWorkHours, "Company work hours"), QStringLiteral("/settings/work-hours"), P::editCompany};
const RelatedSetting scheduleTemplates{0xeb7b, HM_LABEL(scheduleTemplates, "Schedule templates"), QStringLiteral("/settings/schedule-templates"), P::editCompany};
const RelatedSetting googleCalendar{0xe878, HM_LITERAL("Google Calendar"), QStringLiteral("/settings/google-calendar"), P::editCompany};
const RelatedSetting paymentMethods{0xe8a1, HM_LABEL(paymentMethods, "Payment Methods"), QStringLiteral("/settings/payment-methods"), P::editCompany};
const RelatedSetting paymentGateways{0xe850, HM_LABEL(paymentGateways, "Payment Gateways"), QStringLiteral("/settings/payment-gateways"), P::editCompany};
const RelatedSetting taxRates{0xef6e, HM_LABEL(taxRates, "Tax Rates"), QStringLiteral("/settings/tax-rates"), P::editCompany};
const RelatedSetting invoiceSettings{0xe873, HM_LABEL(invoiceSettings, "Invoice Settings"), QStringLiteral("/settings/invoice"), P::editCompany};
const RelatedSetting quickBooks{0xea18, HM_LITERAL("QuickBooks"), QStringLiteral("/quickbooks"), P::editCompany};
const RelatedSetting taxCodeMapping{0xf1c2, HM_LABEL(taxCodeMapping, "Tax Code Mapping"), QStringLiteral("/quickbooks/tax-mapping"), P::editCompany};
const RelatedSetting companyData{0xe0af, HM_LABEL(companyData, "Company data"), QStringLiteral("/company/edit"), P::editCompany};
const RelatedSetting pdfSettings{0xe415, HM_LABEL(pdfSettings, "PDF Settings"), QStringLiteral("/settings/quote-pdf"), P::editCompany};
const RelatedSetting estimateWidget{0xf1b6, HM_LABEL(quoteWidget, "Estimate Widget"), QStringLiteral("/quote-widget"), P::editCompany};
const RelatedSetting contractTemplates{0xe873, HM_LABEL(contractTemplates, "Contract Templates"), QStringLiteral("/settings/contract-templates"), P::editCompany};
const RelatedSetting chatWidget{0xe0cb, HM_LABEL(chatWidget, "Chat Widget"), QStringLiteral("/settings/chat-widget"), P::editCompany};
const RelatedSetting timesheets{0xe85d, HM_LABEL(timeClockAdmin, "Timesheets"), QStringLiteral("/time-clock-admin"), P::editCompany};
const RelatedSetting reportDelivery{0xe0be, HM_LABEL(timeClockReports, "Report Delivery"), QStringLiteral("/time-clock-reports"), P::editCompany};
const RelatedSetting preferences{0xe429, HM_LABEL(preferences, "Preferences"), QStringLiteral("/settings/preferences"), P::always};
// clang-format on

#undef HM_LABEL
#undef HM_LITERAL

const std::map<RelatedSettingsScreen, std::vector<RelatedSetting>>& registry() {
    using S = RelatedSettingsScreen;
    static const std::vector<RelatedSetting> calendarList = {calendarSettings, workHours, activityTypes,
                                                             scheduleTemplates, googleCalendar};
    static const std::map<S, std::vector<RelatedSetting>> table = {
        {S::clients, {accountTypes, clientReviews, clientPortal, emailTemplate, textMessages}},
        {S::accounts, {accountTypes, clientPortal, emailTemplate}},
        {S::projects,
         {workflowDesigner, activityTypesOutlined, signOffTemplates, departments, facilities,
          documentNumbering}},
        {S::calendar, calendarList},
        {S::createActivity, calendarList},
        {S::financial,
         {paymentMethods, paymentGateways, taxRates, invoiceSettings, documentNumbering, quickBooks}},
        {S::team, {departments, workHours, companyData}},
        {S::quotes, {pdfSettings, estimateWidget, contractTemplates, taxRates, documentNumbering}},
        {S::sendQuote, {emailTemplate, pdfSettings}},
        {S::orders, {documentNumbering, signOffTemplates, taxRates, emailTemplate}},
        {S::invoices,
         {invoiceSettings, documentNumbering, paymentMethods, taxRates, quickBooks, taxCodeMapping}},
        {S::payments, {paymentMethods, paymentGateways, documentNumbering}},
        {S::messages, {emailTemplate, textMessages, chatWidget}},
        {S::mail, {emailTemplate}},
        {S::liveVisitors, {chatWidget, estimateWidget}},
        {S::priceLists, {taxRates}},
        {S::timeClock, {workHours, reportDelivery, timesheets, preferences}},
        {S::paymentTerms, {invoiceSettings, contractTemplates, quickBooks}},
        {S::pricing, {taxRates, invoiceSettings, documentNumbering}},
        {S::sendInvoice, {emailTemplate, invoiceSettings}},
        {S::inventory, {facilities}},
    };
    return table;
}

}  // namespace

std::vector<RelatedSetting> relatedSettingsFor(RelatedSettingsScreen screen, bool mayEditCompany) {
    std::vector<RelatedSetting> kept;
    const auto found = registry().find(screen);
    if (found == registry().end()) return kept;
    for (const RelatedSetting& setting : found->second)
        if (setting.permission == RelatedSettingPermission::always || mayEditCompany) kept.push_back(setting);
    return kept;
}

}  // namespace hm
