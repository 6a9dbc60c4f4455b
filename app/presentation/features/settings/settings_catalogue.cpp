#include "presentation/features/settings/settings_catalogue.h"

#include <QLocale>
#include <array>

#include "core/config/env_config.h"
#include "core/config/features.h"
#include "core/utils/contact_links.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

// Code points of the Material icon font.
namespace icon {
constexpr char16_t tune = 0xe429, notifications = 0xe7f5, business = 0xe0af, groupWork = 0xe886,
                   history = 0xe889, gridView = 0xe9b0, swapHoriz = 0xe8d4, addBusiness = 0xe729,
                   pictureAsPdf = 0xe415, description = 0xe873, email = 0xe0e1, sms = 0xe625,
                   assignmentDone = 0xe862, accountTree = 0xe97a, calendarMonth = 0xebcc, category = 0xe574,
                   eventRepeat = 0xeb7b, accessTime = 0xe192, uploadFile = 0xe9fc, payment = 0xe8a1,
                   wallet = 0xe850, receiptLong = 0xef6e, discount = 0xebcd, label = 0xe893,
                   numbered = 0xe242, accountBalance = 0xe84f, reviews = 0xf054, language = 0xe894,
                   requestQuote = 0xf1b6, chatBubble = 0xe0cb, filter = 0xef4f, photoLibrary = 0xe413,
                   syncAlt = 0xea18, desktop = 0xe30c, vpnKey = 0xe0da, camera = 0xe412, autoAwesome = 0xe65f,
                   event = 0xe878, eventAvailable = 0xe614, rss = 0xe0e5, payments = 0xef63, api = 0xf1b7,
                   bolt = 0xea0b, storefront = 0xea12, shipping = 0xe558, ticket = 0xe638, chat = 0xe0b7,
                   help = 0xe8fd, monitorHeart = 0xeaa2, feedback = 0xe87f, deleteOutline = 0xe92e,
                   privacyTip = 0xf0dc, computer = 0xe30a, dashboard = 0xe871, adminPanel = 0xef3d;
}  // namespace icon

enum class Group {
    account,
    company,
    documents,
    communication,
    operations,
    scheduling,
    catalog,
    pricing,
    clientExperience,
    integrations,
    support,
    legal,
    admin
};
enum class Rule { always, edit, leadSources, calendar, payroll, accounting };
enum class Act { route, switcher, sso, ai, whatsapp, help, status, feedback, terms, privacy, webApp };

using Text = QString (*)(const SettingsHubFlags&);

// One page of the hub as the browse view shows it.
struct Row {
    int id;
    Group group;
    char16_t glyph;
    Text title;
    Text subtitle;
    const char* route;
    Act act;
    Rule rule;
    const char* feature;  // the build switch that must be on, or none
    bool personalChip;
};

#define HM_T(getter, english) \
    [](const SettingsHubFlags&) { return uiText(&AppLocalizations::getter, english); }
#define HM_L(literal) [](const SettingsHubFlags&) { return QStringLiteral(literal); }

QString companyName(const SettingsHubFlags& flags) {
    return flags.companyName;
}
QString webAppHost(const SettingsHubFlags&) {
    return QUrl(EnvConfig::webAppUrl()).host();
}

// clang-format off
const std::array<Row, 61>& rows() {
    static const std::array<Row, 61> table = {{
        {1, Group::account, icon::tune, HM_T(preferences, "Preferences"), HM_T(preferencesSubtitle, "Currency, timezone, units"), "/settings/preferences", Act::route, Rule::always, nullptr, false},
        {2, Group::account, icon::notifications, HM_T(notifications, "Notifications"), HM_T(notificationsDescription, "Manage alerts and notifications"), "/settings/notifications", Act::route, Rule::always, nullptr, false},
        {3, Group::company, icon::business, HM_T(companyData, "Company data"), companyName, "/company/edit", Act::route, Rule::edit, nullptr, false},
        {4, Group::company, icon::groupWork, HM_T(departments, "Departments"), HM_T(departmentMembers, "Department members"), "/settings/departments", Act::route, Rule::edit, nullptr, false},
        {5, Group::company, icon::history, HM_T(auditLog, "Audit Log"), HM_T(auditLogSubtitle, "Who created, changed or deleted what, and when"), "/settings/audit-log", Act::route, Rule::edit, nullptr, false},
        {6, Group::company, icon::gridView, HM_T(modulesScreens, "Modules & Screens"), HM_T(modulesScreensSubtitle, "Hide unused modules for the whole company"), "/settings/modules", Act::route, Rule::edit, nullptr, false},
        {7, Group::company, icon::swapHoriz, HM_T(switchCompany, "Switch Company"), companyName, "", Act::switcher, Rule::always, nullptr, true},
        {8, Group::company, icon::addBusiness, HM_T(createNewCompany, "Create new company"), HM_T(createNewCompanyDescription, "Register another company on your account"), "/company/setup?new=1", Act::route, Rule::always, nullptr, true},
        {9, Group::documents, icon::pictureAsPdf, HM_T(pdfSettings, "PDF Settings"), HM_T(pdfSettingsDescription, "Customize appearance for all PDF exports"), "/settings/quote-pdf", Act::route, Rule::edit, nullptr, false},
        {10, Group::documents, icon::description, HM_T(documentTemplates, "Print Templates"), HM_T(documentTemplatesDescription, "Create and manage multiple PDF layouts for your estimates"), "/settings/document-templates", Act::route, Rule::edit, nullptr, false},
        {11, Group::communication, icon::email, HM_T(emailTemplate, "Email Template"), HM_T(customizeClientEmailAppearance, "Customize client email appearance"), "/settings/email-template", Act::route, Rule::edit, nullptr, false},
        {12, Group::communication, icon::pictureAsPdf, HM_T(companyForms, "Company Forms"), HM_T(companyFormsSubtitle, "PDFs to attach to outgoing estimates"), "/settings/company-forms", Act::route, Rule::edit, nullptr, false},
        {13, Group::communication, icon::sms, HM_T(smsNotifications, "SMS Notifications"), HM_T(sendSmsToClientsAtKeyMoments, "Send SMS to clients at key moments"), "/settings/sms", Act::route, Rule::edit, nullptr, false},
        {14, Group::communication, icon::description, HM_T(contractTemplates, "Contract Templates"), HM_T(contractTemplatesDescription, "Manage contract templates with variables"), "/settings/contract-templates", Act::route, Rule::edit, nullptr, false},
        {15, Group::operations, icon::assignmentDone, HM_T(installSignOffTemplates, "Install Sign-Off Templates"), HM_T(installSignOffTemplatesDescription, "Manage sign-off templates for install activities"), "/settings/install-sign-off-templates", Act::route, Rule::edit, nullptr, false},
        {16, Group::operations, icon::business, HM_T(facilities, "Facilities"), HM_T(addFirstFacility, "Facilities are locations inside this same company: warehouse, showroom, shop. Same clients, pricing and team; add one to track where each material is stored."), "/settings/facilities", Act::route, Rule::edit, nullptr, false},
        {17, Group::operations, icon::accountTree, HM_T(workflowDesigner, "Workflow Designer"), HM_T(customizeProjectWorkflowStages, "Visualize and configure job workflow"), "/settings/kanban-workflow-designer", Act::route, Rule::edit, nullptr, false},
        {18, Group::scheduling, icon::calendarMonth, HM_T(calendarSettings, "Calendar Settings"), HM_T(calendarSettingsDescription, "Configure working hours & holidays"), "/settings/calendar", Act::route, Rule::edit, nullptr, false},
        {19, Group::scheduling, icon::category, HM_T(activityTypes, "Activity Types"), HM_T(activityTypesDescription, "Create the phases your shop schedules. Built-in types are always available."), "/settings/activity-types", Act::route, Rule::edit, nullptr, false},
        {20, Group::scheduling, icon::eventRepeat, HM_T(scheduleTemplates, "Schedule templates"), HM_T(scheduleTemplatesDescription, "Activity sequences you apply in one go when scheduling"), "/settings/schedule-templates", Act::route, Rule::edit, nullptr, false},
        {21, Group::scheduling, icon::accessTime, HM_T(companyWorkHours, "Company work hours"), HM_T(workHours, "Work Hours"), "/settings/work-hours", Act::route, Rule::edit, nullptr, false},
        {22, Group::catalog, icon::uploadFile, HM_T(importData, "Import data"), HM_T(importDataSubtitle, "Clients and material colors from a CSV"), "/csv-import", Act::route, Rule::edit, nullptr, false},
        {23, Group::pricing, icon::payment, HM_T(paymentMethods, "Payment Methods"), HM_T(paymentMethodsDescription, "Configure accepted payment types"), "/settings/payment-methods", Act::route, Rule::edit, nullptr, false},
        {24, Group::pricing, icon::wallet, HM_T(paymentGateways, "Payment Gateways"), HM_L("Stripe, PayPal, Square"), "/settings/payment-gateways", Act::route, Rule::edit, nullptr, false},
        {25, Group::pricing, icon::receiptLong, HM_T(taxRates, "Tax Rates"), HM_T(taxRatesDescription, "Configure tax rates for estimates"), "/settings/tax-rates", Act::route, Rule::edit, nullptr, false},
        {26, Group::pricing, icon::discount, HM_T(discounts, "Discounts"), HM_T(discountPresetsDescription, "Reusable discounts you can apply to estimates with one tap"), "/settings/discount-presets", Act::route, Rule::edit, nullptr, false},
        {27, Group::pricing, icon::label, HM_T(accountTypesSettings, "Account Types"), HM_T(accountTypesSettingsDescription, "Create custom types for your accounts"), "/settings/account-types", Act::route, Rule::edit, nullptr, false},
        {28, Group::pricing, icon::numbered, HM_T(documentNumbering, "Document Numbering"), HM_T(documentNumberingSubtitle, "Starting numbers per document type"), "/settings/document-numbering", Act::route, Rule::edit, nullptr, false},
        {29, Group::pricing, icon::description, HM_T(invoiceSettings, "Invoice Settings"), HM_T(invoiceSettingsDescription, "Default notes, terms, and payment information"), "/settings/invoice", Act::route, Rule::edit, nullptr, false},
        {30, Group::pricing, icon::accountBalance, HM_T(accountingSettings, "Accounting"), HM_T(accountingSettingsDescription, "Turn the books on or off and review the chart of accounts"), "/settings/accounting", Act::route, Rule::edit, nullptr, false},
        {31, Group::clientExperience, icon::reviews, HM_T(clientReviews, "Client Reviews"), HM_T(clientReviewsDescription, "Manage client reviews and feedback"), "/client-reviews", Act::route, Rule::edit, nullptr, false},
        {32, Group::clientExperience, icon::language, HM_T(clientPortal, "Client Portal"), HM_T(brandedPortalForClients, "Branded portal for your clients"), "/settings/client-portal", Act::route, Rule::edit, nullptr, false},
        {33, Group::clientExperience, icon::requestQuote, HM_T(quoteWidget, "Estimate Widget"), HM_T(quoteWidgetSubtitle, "Estimate request form for your website"), "/quote-widget", Act::route, Rule::edit, nullptr, false},
        {34, Group::clientExperience, icon::chatBubble, HM_T(chatWidget, "Chat Widget"), HM_T(chatWidgetSubtitle, "Embeddable live chat for your website"), "/settings/chat-widget", Act::route, Rule::edit, nullptr, false},
        {35, Group::clientExperience, icon::filter, HM_T(leadSources, "Lead sources"), HM_T(leadSourcesSubtitle, "Connect a landing page or any form to your board"), "/settings/lead-sources", Act::route, Rule::leadSources, nullptr, false},
        {36, Group::clientExperience, icon::photoLibrary, HM_L("Showcase"), HM_L("Your best jobs on a public page for your website"), "/widget-embed", Act::route, Rule::edit, nullptr, false},
        {37, Group::integrations, icon::syncAlt, HM_L("QuickBooks"), HM_T(quickbooksIntegration, "QuickBooks Online integration"), "/quickbooks", Act::route, Rule::edit, nullptr, false},
        {38, Group::integrations, icon::desktop, HM_L("QuickBooks Desktop"), HM_L("Pro, Premier and Enterprise through the Web Connector"), "/settings/quickbooks-desktop", Act::route, Rule::edit, "quickbooks_desktop", false},
        {39, Group::integrations, icon::accountBalance, HM_L("Xero"), HM_L("Clients, items, invoices, payments and bills to Xero"), "/settings/xero", Act::route, Rule::edit, "xero", false},
        {40, Group::integrations, icon::vpnKey, HM_L("Company sign-in"), HM_L("SAML with Okta, Microsoft Entra or Google Workspace"), "", Act::sso, Rule::edit, "sso", false},
        {41, Group::integrations, icon::camera, HM_L("CompanyCam"), HM_T(companycamIntegration, "CompanyCam integration"), "/companycam", Act::route, Rule::edit, nullptr, false},
        {42, Group::integrations, icon::autoAwesome, HM_L("Claude and ChatGPT"), HM_L("Ask your AI assistant about your jobs and invoices"), "", Act::ai, Rule::edit, nullptr, false},
        {43, Group::integrations, icon::event, HM_L("Google Calendar"), HM_T(googleCalendarIntegration, "Sync with Google Calendar"), "/settings/google-calendar", Act::route, Rule::always, nullptr, true},
        {44, Group::integrations, icon::eventAvailable, HM_L("Outlook calendar"), HM_L("Outlook and Microsoft 365, both ways"), "/settings/microsoft-calendar", Act::route, Rule::calendar, "integrations_v1", true},
        {45, Group::integrations, icon::rss, HM_L("Calendar feed"), HM_L("Your schedule in Apple, Google or Outlook calendar"), "/settings/calendar-feed", Act::route, Rule::calendar, "integrations_v1", true},
        {46, Group::integrations, icon::payments, HM_L("Payroll export"), HM_L("Approved hours for Gusto, ADP, Paychex, Paylocity or QuickBooks"), "/settings/payroll-export", Act::route, Rule::payroll, "integrations_v1", false},
        {47, Group::integrations, icon::accountBalance, HM_L("Export to accounting system"), HM_L("Invoices, payments, bills and journal entries for Sage, NetSuite, Spectrum, Vista and more"), "/settings/accounting-export", Act::route, Rule::accounting, "integrations_v1", false},
        {48, Group::integrations, icon::api, HM_T(apiSettings, "API Settings"), HM_T(apiSettingsSubtitle, "API tokens & integrations"), "/settings/api", Act::route, Rule::edit, nullptr, false},
        {49, Group::integrations, icon::bolt, HM_L("Zapier & Make"), HM_L("Connect Hollowmere to thousands of apps"), "/settings/zapier-make", Act::route, Rule::edit, "integrations_v1", false},
        {50, Group::integrations, icon::storefront, HM_L("Marketplace leads"), HM_L("Angi, Thumbtack and Yelp leads on your board"), "/settings/marketplace-leads", Act::route, Rule::leadSources, "service", false},
        {51, Group::integrations, icon::shipping, HM_L("Fleet GPS"), HM_L("Linxup or Azuga: where each truck is"), "/settings/fleet", Act::route, Rule::calendar, "service", false},
        {52, Group::support, icon::ticket, HM_T(supportTickets, "Support Tickets"), HM_T(supportTicketsDescription, "Get help from our team"), "/support-tickets", Act::route, Rule::always, nullptr, false},
        {53, Group::support, icon::chat, HM_T(whatsappSupport, "WhatsApp support"), HM_T(whatsappSupportDescription, "Chat with our team"), "", Act::whatsapp, Rule::always, nullptr, false},
        {54, Group::support, icon::help, HM_T(helpCenter, "Help center"), HM_T(helpCenterDescription, "Articles and tutorials"), "", Act::help, Rule::always, nullptr, false},
        {55, Group::support, icon::monitorHeart, HM_T(serviceStatus, "Service status"), HM_T(serviceStatusDescription, "Check if Hollowmere is up right now"), "", Act::status, Rule::always, nullptr, false},
        {56, Group::support, icon::feedback, HM_T(sendFeedback, "Send feedback"), HM_T(sendFeedbackDescription, "Send suggestions or report issues"), "", Act::feedback, Rule::always, nullptr, false},
        {57, Group::support, icon::deleteOutline, HM_T(trash, "Trash"), HM_T(viewDeletedItems, "View and restore deleted items"), "/settings/trash", Act::route, Rule::edit, nullptr, false},
        {58, Group::legal, icon::description, HM_T(termsOfUse, "Terms of use"), HM_T(termsOfUseDescription, "Read our terms of service"), "", Act::terms, Rule::always, nullptr, false},
        {59, Group::legal, icon::privacyTip, HM_T(privacyPolicy, "Privacy Policy"), HM_T(privacyPolicyDescription, "How we protect your data"), "", Act::privacy, Rule::always, nullptr, false},
        {60, Group::legal, icon::computer, HM_T(accessOnComputer, "Access on Browser"), webAppHost, "", Act::webApp, Rule::always, nullptr, false},
        {61, Group::admin, icon::dashboard, HM_L("Backoffice"), HM_T(backofficeSubtitle, "Dashboard & admin tools"), "/settings/backoffice", Act::route, Rule::always, nullptr, false},
    }};
    return table;
}

// The search catalogue's order; some pages open there through a push that is not recorded as recent.
struct CatalogueItem {
    int row;
    bool pushedWithoutRecord;
    const char* keywords;
};

const std::array<CatalogueItem, 56>& catalogueOrder() {
    static const std::array<CatalogueItem, 56> order = {{
        {1, true, ""}, {2, true, ""}, {3, false, ""}, {4, true, ""}, {5, false, ""}, {6, false, ""},
        {9, false, ""}, {10, false, ""}, {11, false, ""}, {13, false, ""}, {14, false, ""}, {15, false, ""},
        {16, false, ""}, {17, false, ""},
        {18, false, "time clock photo foto ponto relogio relógio camera câmera selfie horario horário"},
        {19, false, "activity type phase fase tipo atividade paperwork cut cad schedule agenda color colour cor cores palette paleta"},
        {20, false, "schedule template modelo agendamento sequence sequencia sequência apply aplicar template install fabrication cad cutting paperwork plantilla agenda modelli pianificazione"},
        {21, true, ""}, {57, true, ""}, {23, false, ""}, {24, false, ""}, {25, false, ""}, {26, false, ""},
        {27, false, ""}, {28, true, ""}, {29, false, ""}, {30, false, ""}, {31, false, ""}, {32, false, ""},
        {33, true, ""}, {34, true, ""}, {36, true, ""}, {37, false, ""}, {38, false, ""}, {39, false, ""},
        {40, false, "sso saml okta entra google workspace"}, {41, false, ""},
        {42, false, "ai mcp claude chatgpt assistant connector"}, {43, false, ""}, {44, false, ""},
        {45, false, ""}, {46, false, ""}, {47, false, ""}, {48, false, ""}, {49, false, ""}, {50, false, ""},
        {51, false, ""}, {7, false, ""},
        {8, true, "create company nova empresa segunda empresa another company new company criar empresa registrar"},
        {52, true, ""}, {53, false, ""}, {54, false, ""}, {55, false, ""}, {56, false, ""}, {58, false, ""},
        {59, false, ""},
    }};
    return order;
}
// clang-format on

#undef HM_T
#undef HM_L

const Row& row(int id) {
    return rows()[static_cast<size_t>(id - 1)];
}

bool isCompanyArea(const Row& r) {
    return (r.id >= 3 && r.id <= 51) || r.id == 57;
}

bool allowed(Rule rule, const SettingsHubFlags& flags) {
    switch (rule) {
        case Rule::always:
            return true;
        case Rule::edit:
            return flags.mayEditCompany;
        case Rule::leadSources:
            return flags.mayManageLeadSources;
        case Rule::calendar:
            return flags.mayViewCalendar;
        case Rule::payroll:
            return flags.mayExportPayroll;
        case Rule::accounting:
            return flags.mayViewAccounting;
    }
    return false;
}

// Whether the row is offered at all to this user in this build.
bool shown(const Row& r, const SettingsHubFlags& flags) {
    if (r.feature && !Features::enabled(QString::fromLatin1(r.feature))) return false;
    if (isCompanyArea(r) && !flags.showsCompanyArea()) return false;
    if ((r.id == 52 || r.id == 53) && !flags.supportOffered) return false;
    if (r.group == Group::admin && !flags.isAdmin) return false;
    return true;
}

QString languageCode() {
    return QLocale().name().section(QLatin1Char('_'), 0, 0);
}

std::function<void()> linkAction(const SettingsHubActions& actions, QUrl url) {
    return [open = actions.openLink, url] {
        if (open) open(url);
    };
}

std::function<void()> actionOf(const Row& r, const SettingsHubActions& actions) {
    switch (r.act) {
        case Act::route: {
            const QString route = QString::fromLatin1(r.route);
            return [push = actions.push, route] {
                if (push) push(route);
            };
        }
        case Act::switcher:
            return actions.switchCompany;
        case Act::sso:
            return actions.openCompanySignIn;
        case Act::ai:
            return actions.openAiAssistants;
        case Act::whatsapp:
            return linkAction(
                actions,
                QUrl(contact_links::buildSupportWhatsappUri(
                    uiText(&AppLocalizations::whatsappSupportMessage, "Hi! I need help with Hollowmere."))));
        case Act::help:
            return linkAction(actions, SettingsHubLinks::helpCenter(languageCode()));
        case Act::status:
            return linkAction(actions, QUrl(SettingsHubLinks::statusUrl()));
        case Act::feedback:
            return linkAction(actions, SettingsHubLinks::feedbackMail());
        case Act::terms:
            return linkAction(actions, QUrl(SettingsHubLinks::siteUrl() + QStringLiteral("/terms")));
        case Act::privacy:
            return linkAction(actions, QUrl(SettingsHubLinks::siteUrl() + QStringLiteral("/privacy")));
        case Act::webApp:
            return linkAction(actions, QUrl(EnvConfig::webAppUrl()));
    }
    return {};
}

SettingsEntry entryOf(const Row& r, const SettingsHubFlags& flags, const SettingsHubActions& actions,
                      bool pushedWithoutRecord) {
    SettingsEntry entry;
    entry.icon = r.glyph;
    entry.title = r.title(flags);
    entry.subtitle = r.subtitle(flags);
    if (r.act == Act::route && !pushedWithoutRecord && r.id != 8)
        entry.route = QString::fromLatin1(r.route);
    else
        entry.action = actionOf(r, actions);
    entry.enabled = allowed(r.rule, flags);
    if (r.personalChip) entry.scope = SettingsScope::personal;
    return entry;
}

}  // namespace

SettingsHubFlags SettingsHubFlags::of(const std::optional<AuthUser>& user) {
    SettingsHubFlags flags;
    if (!user) return flags;
    flags.signedIn = true;
    flags.isAdmin = user->isAdmin;
    const std::optional<AuthCompany>& company = user->company;
    flags.companySetupPending = !company && user->userType == UserType::fabricator;
    flags.supportOffered = true;
    if (!company) return flags;
    flags.hasCompany = true;
    flags.companyName = company->name;
    flags.mayEditCompany = company->canEditCompany();
    flags.mayManageLeadSources = company->canManageLeadSources();
    flags.mayViewCalendar = company->hasPermission(QStringLiteral("calendar.view"));
    flags.mayExportPayroll = company->hasPermission(QStringLiteral("payroll.view")) ||
                             company->hasPermission(QStringLiteral("team.edit"));
    flags.mayViewAccounting = company->hasPermission(QStringLiteral("accounting.view"));
    if (company->userPermissions) {
        const auto found = company->userPermissions->find(QStringLiteral("company.support"));
        flags.supportOffered = found == company->userPermissions->end() || found->second;
    }
    return flags;
}

SettingsEntry SettingsEntry::asLocked() const {
    SettingsEntry copy = *this;
    copy.locked = true;
    return copy;
}

bool SettingsEntry::matches(const QString& query) const {
    return title.toLower().contains(query) || subtitle.toLower().contains(query) ||
           keywords.toLower().contains(query);
}

QUrl SettingsHubLinks::helpCenter(const QString& languageCode) {
    QString address = siteUrl();
    if (languageCode == QLatin1String("pt")) address += QStringLiteral("/pt");
    if (languageCode == QLatin1String("es")) address += QStringLiteral("/es");
    return QUrl(address + QStringLiteral("/help"));
}

QUrl SettingsHubLinks::feedbackMail() {
    return QUrl(QStringLiteral("mailto:") + contactEmail() + QStringLiteral("?subject=Feedback"));
}

std::vector<SettingsGroup> buildSettingsBrowseGroups(const SettingsHubFlags& flags,
                                                     const SettingsHubActions& actions) {
    struct Header {
        Group group;
        QString title;
        char16_t glyph;
        std::optional<SettingsScope> scope;
    };
    const std::optional<SettingsScope> company = SettingsScope::company;
    const std::vector<Header> headers = {
        {Group::account, uiText(&AppLocalizations::account, "Account"), 0, SettingsScope::personal},
        {Group::company, uiText(&AppLocalizations::company, "Company"), 0, company},
        {Group::documents, uiText(&AppLocalizations::drawingAndDocuments, "Drawing & Documents"), 0, company},
        {Group::communication, uiText(&AppLocalizations::communication, "Communication"), 0, company},
        {Group::operations, uiText(&AppLocalizations::operations, "Operations"), 0, company},
        {Group::scheduling, uiText(&AppLocalizations::schedulingSection, "Scheduling"), 0, company},
        {Group::catalog, uiText(&AppLocalizations::catalogAndStandards, "Catalog & Standards"), 0, company},
        {Group::pricing, uiText(&AppLocalizations::pricingAndPayments, "Pricing & Payments"), 0, company},
        {Group::clientExperience, uiText(&AppLocalizations::clientExperience, "Client Experience"), 0,
         company},
        {Group::integrations, uiText(&AppLocalizations::integrations, "Integrations"), 0, company},
        {Group::support, uiText(&AppLocalizations::support, "Support"), 0, std::nullopt},
        {Group::legal, QStringLiteral("Legal"), 0, std::nullopt},
        {Group::admin, QStringLiteral("Admin"), icon::adminPanel, std::nullopt},
    };
    std::vector<SettingsGroup> groups;
    for (const Header& header : headers) {
        const bool companyArea = header.group != Group::account && header.group < Group::support;
        SettingsGroup group{header.title, header.glyph, header.scope, companyArea, {}};
        for (const Row& r : rows()) {
            if (r.group != header.group || !shown(r, flags)) continue;
            SettingsEntry entry = entryOf(r, flags, actions, false);
            // The trash sits among the support pages, outside the locked area, so it carries its own lock.
            if (r.id == 57 && flags.companySetupPending) entry = entry.asLocked();
            group.entries.push_back(std::move(entry));
        }
        if (!group.entries.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<SettingsEntry> buildSettingsCatalogue(const SettingsHubFlags& flags,
                                                  const SettingsHubActions& actions) {
    std::vector<SettingsEntry> catalogue;
    for (const CatalogueItem& item : catalogueOrder()) {
        const Row& r = row(item.row);
        if (!shown(r, flags)) continue;
        SettingsEntry entry = entryOf(r, flags, actions, item.pushedWithoutRecord);
        entry.scope.reset();
        entry.keywords = QString::fromUtf8(item.keywords);
        if (isCompanyArea(r) && flags.companySetupPending) entry = entry.asLocked();
        catalogue.push_back(std::move(entry));
    }
    return catalogue;
}

QString normaliseSettingsQuery(const QString& text) {
    return text.toLower().trimmed();
}

std::vector<SettingsEntry> searchSettingsCatalogue(const std::vector<SettingsEntry>& catalogue,
                                                   const QString& query) {
    std::vector<SettingsEntry> found;
    for (const SettingsEntry& entry : catalogue)
        if (entry.matches(query)) found.push_back(entry);
    return found;
}

std::vector<SettingsEntry> recentSettingsEntries(const std::vector<SettingsEntry>& catalogue,
                                                 const QStringList& recentRoutes) {
    constexpr size_t kMostRecent = 6;
    std::vector<SettingsEntry> kept;
    for (const QString& route : recentRoutes) {
        if (kept.size() == kMostRecent) break;
        for (const SettingsEntry& entry : catalogue) {
            if (!entry.route.isEmpty() && entry.route == route) {
                kept.push_back(entry);
                break;
            }
        }
    }
    return kept;
}

}  // namespace hm
