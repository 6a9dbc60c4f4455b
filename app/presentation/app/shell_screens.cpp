#include "presentation/app/shell_screens.h"

#include <QVBoxLayout>

#include "core/auth/auth_session.h"
#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"
#include "presentation/app/app_main.h"
#include "presentation/app/settings_area.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/features/accounts/account_screens.h"
#include "presentation/features/audit_log/audit_log_screens.h"
#include "presentation/features/auth/auth_screens.h"
#include "presentation/features/billing/billing_screens.h"
#include "presentation/features/calendar/screens/calendar_screens.h"
#include "presentation/features/catalog/catalog_screens.h"
#include "presentation/features/client_detail/client_detail_screens.h"
#include "presentation/features/client_form/client_form_screens.h"
#include "presentation/features/client_sections/client_page_sections.h"
#include "presentation/features/clients/client_screens.h"
#include "presentation/features/contracts/contract_screens.h"
#include "presentation/features/crew_time/crew_time_screens.h"
#include "presentation/features/location_tracking/location_tracking_screens.h"
#include "presentation/features/messages/messages_screens.h"
#include "presentation/features/notification_settings/notification_settings_screens.h"
#include "presentation/features/onboarding/onboarding_screens.h"
#include "presentation/features/project_detail/project_detail_screens.h"
#include "presentation/features/project_estimate/project_estimate_screens.h"
#include "presentation/features/project_form/project_form_screens.h"
#include "presentation/features/projects/project_screens.h"
#include "presentation/features/projects_board/projects_board_screens.h"
#include "presentation/features/quotes/quote_screens.h"
#include "presentation/features/record_edit/record_edit_screens.h"
#include "presentation/features/reminders/reminder_screens.h"
#include "presentation/features/suppliers/supplier_screens.h"
#include "presentation/features/time_clock/time_clock_screens.h"
#include "presentation/features/today/today_screens.h"
#include "presentation/routing/screen_registry.h"

namespace hm {
namespace {

// The signed-in user as the sign-in holder has it; none before sign-in or without a state scope.
std::optional<AuthUser> signedInUser() {
    state::ProviderContainer* container = AppMain::container();
    if (!container) return std::nullopt;
    return container->read(authProvider).user;
}

std::optional<AuthCompany> signedInCompany() {
    const std::optional<AuthUser> user = signedInUser();
    return user ? user->company : std::nullopt;
}

ClientDetailServices clientDetailServices() {
    ClientDetailServices services;
    services.company = signedInCompany;
    services.sections = clientPageSections();
    return services;
}

}  // namespace

void registerShellScreens(AuthSession& /*session*/) {
    registerContractScreens();
    registerReminderScreens();
    registerTimeClockScreens();
    registerCrewTimeScreens();
    registerLocationTrackingScreens();
    registerAccountScreens({.currentUser = signedInUser});
    ScreenRegistry::add(QStringLiteral("SplashLoader"), [](const ScreenRequest&) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
        return page;
    });
    registerAuthScreens([] { return AppMain::container(); });
    registerOnboardingScreens([] { return AppMain::container(); });
    ClientsListContext clients;
    clients.hasPermission = [](const QString& permission) {
        const std::optional<AuthCompany> company = signedInCompany();
        return company && company->hasPermission(permission);
    };
    registerClientScreens(&AppMain::container, clients);
    registerSupplierScreens(clients.hasPermission);
    registerCatalogScreens();
    registerTodayScreens([] { return AppMain::container(); },
                         gettingStartedCardFactory([] { return AppMain::container(); }));
    registerClientDetailScreens(clientDetailServices());
    registerNotificationSettingsScreens(signedInUser);
    registerAuditLogScreens();
    registerClientFormScreens(signedInCompany);
    registerSettingsArea();
    registerRecordEditScreens({.projectForm = &projectEditForm, .quoteForm = &quoteEditForm});
    registerQuoteScreens();
    registerProjectEstimateScreens();
    registerProjectsScreens();
    registerProjectDetailScreens();
    registerProjectsBoardScreens();
    registerProjectFormScreens();
    registerBillingScreens();
    registerMessagesScreens();
    registerCalendarScreens();
}

}  // namespace hm
