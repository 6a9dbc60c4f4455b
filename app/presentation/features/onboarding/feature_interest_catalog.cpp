#include "presentation/features/onboarding/feature_interest_catalog.h"

#include "l10n/app_localizations.h"

namespace hm {

QString featureInterestGroupHeading(const AppLocalizations& l10n, FeatureInterestGroup group) {
    switch (group) {
        case FeatureInterestGroup::customers:
            return l10n.onboardingGroupCustomers();
        case FeatureInterestGroup::shop:
            return l10n.onboardingGroupShop();
        case FeatureInterestGroup::documents:
            return l10n.onboardingGroupDocuments();
        case FeatureInterestGroup::money:
            return l10n.onboardingGroupMoney();
        case FeatureInterestGroup::data:
            return l10n.onboardingGroupData();
    }
    return {};
}

QList<FeatureInterest> featureInterestCatalog(const AppLocalizations& l10n,
                                              const std::optional<QString>& companyId) {
    using G = FeatureInterestGroup;
    const auto s = [](const char* text) { return QString::fromLatin1(text); };
    return {
        {s("chat_widget"), G::customers, 0xe0bf, s("/settings/chat-widget"),
         l10n.onboardingFeatureChatWidget(), l10n.onboardingFeatureChatWidgetDesc(), false},
        {s("quote_widget"), G::customers, 0xf1b6, s("/quote-widget"), l10n.onboardingFeatureQuoteWidget(),
         l10n.onboardingFeatureQuoteWidgetDesc(), false},
        {s("lead_sources"), G::customers, 0xe890, s("/settings/lead-sources"), l10n.leadSources(),
         l10n.leadSourcesSubtitle(), false},
        {s("google_reviews"), G::customers, 0xf06f, s("/client-reviews/settings"),
         l10n.onboardingFeatureGoogleReviews(), l10n.onboardingFeatureGoogleReviewsDesc(), false},
        {s("client_portal"), G::customers, 0xe80b, s("/settings/client-portal"), l10n.clientPortal(),
         l10n.onboardingFeatureClientPortalDesc(), false},
        {s("sms"), G::customers, 0xe625, s("/settings/sms"), l10n.smsNotifications(),
         l10n.sendSmsToClientsAtKeyMoments(), false},
        {s("workflow"), G::shop, 0xeb7f, s("/settings/kanban-workflow-designer"),
         l10n.onboardingFeatureWorkflow(), l10n.onboardingFeatureWorkflowDesc(), true},
        {s("calendar"), G::shop, 0xe614, s("/settings/calendar"), l10n.calendarSettings(),
         l10n.calendarSettingsDescription(), true},
        {s("google_calendar"), G::shop, 0xebcc, s("/settings/google-calendar"), s("Google Calendar"),
         l10n.googleCalendarIntegration(), false},
        {s("time_clock"), G::shop, 0xeaa8, s("/time-clock-admin"), l10n.onboardingFeatureTimeClock(),
         l10n.onboardingFeatureTimeClockDesc(), false},
        {s("drive"), G::shop, 0xe2c9, s("/settings/company-files?companyId=") + companyId.value_or(QString()),
         l10n.onboardingFeatureDrive(), l10n.onboardingFeatureDriveDesc(), false},
        {s("document_templates"), G::documents, 0xe415, s("/settings/document-templates"),
         l10n.documentTemplates(), l10n.documentTemplatesDescription(), true},
        {s("contracts"), G::documents, 0xe746, s("/settings/contract-templates"), l10n.contractTemplates(),
         l10n.onboardingFeatureContractsDesc(), false},
        {s("quickbooks"), G::money, 0xe84f, s("/quickbooks"), s("QuickBooks"),
         l10n.onboardingFeatureQuickbooksDesc(), false},
        {s("bank_statement"), G::money, 0xe850, s("/financial/bank-statement"),
         l10n.onboardingFeatureBankStatement(), l10n.onboardingFeatureBankStatementDesc(), false},
        {s("suppliers"), G::money, 0xe558, s("/suppliers"), l10n.suppliers(),
         l10n.onboardingFeatureSuppliersDesc(), false},
        {s("import_data"), G::data, 0xe9fc, s("/csv-import"), l10n.importData(), l10n.importDataSubtitle(),
         true},
        {s("webhooks"), G::data, 0xeb92, s("/settings/webhooks"), l10n.webhooks(),
         l10n.onboardingFeatureWebhooksDesc(), false},
    };
}

}  // namespace hm
