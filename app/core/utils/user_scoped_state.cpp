#include "core/utils/user_scoped_state.h"

#include <map>
#include <stdexcept>

#include "core/state/circular_dependency_error.h"
#include "core/state/ref.h"
#include "core/utils/permission_dependencies.h"

namespace hm {
namespace {

std::map<QString, UserScopedStateRegistry::Invalidate>& registered() {
    static std::map<QString, UserScopedStateRegistry::Invalidate> entries;
    return entries;
}

}  // namespace

const QStringList& UserScopedStateRegistry::walkOrder() {
    static const QStringList order{
        QStringLiteral("userSettingsProvider"),
        QStringLiteral("localeProvider"),
        QStringLiteral("userCompaniesProvider"),
        QStringLiteral("companyDetailsProvider"),
        QStringLiteral("permissionCatalogProvider"),
        QStringLiteral("timeEntryStatusProvider"),
        QStringLiteral("timeEntryListProvider"),
        QStringLiteral("timeEntrySummaryProvider"),
        QStringLiteral("pendingTimeEntryReviewsProvider"),
        QStringLiteral("accountTypesProvider"),
        QStringLiteral("accountsProvider"),
        QStringLiteral("clientsProvider"),
        QStringLiteral("paginatedClientsProvider"),
        QStringLiteral("projectTypesProvider"),
        QStringLiteral("allProjectsProvider"),
        QStringLiteral("projectsKanbanProvider"),
        QStringLiteral("projectsByKanbanStageProvider"),
        QStringLiteral("contractProvider"),
        QStringLiteral("kanbanStagesListProvider"),
        QStringLiteral("kanbanStagesProvider"),
        QStringLiteral("pendingKanbanMovesProvider"),
        QStringLiteral("optimisticKanbanProvider"),
        QStringLiteral("pricingSettingsProvider"),
        QStringLiteral("dashboardSummaryProvider"),
        QStringLiteral("sidebarCountersProvider"),
        QStringLiteral("dashboardPreferencesProvider"),
        QStringLiteral("globalSearchQueryProvider"),
        QStringLiteral("globalSearchResultsProvider"),
        QStringLiteral("todayTasksProvider"),
        QStringLiteral("requestedTasksProvider"),
        QStringLiteral("completedTasksProvider"),
        QStringLiteral("taskStatsProvider"),
        QStringLiteral("pendingTasksProvider"),
        QStringLiteral("quotesListProvider"),
        QStringLiteral("invoicesProvider"),
        QStringLiteral("paymentsProvider"),
        QStringLiteral("financialProvider"),
        QStringLiteral("financialVisibilityProvider"),
        QStringLiteral("paymentActionsProvider"),
        QStringLiteral("commissionActionsProvider"),
        QStringLiteral("newMessageProvider"),
        QStringLiteral("conversationsProvider"),
        QStringLiteral("internalConversationsProvider"),
        QStringLiteral("externalConversationsProvider"),
        QStringLiteral("notificationsProvider"),
        QStringLiteral("notificationsNotifierProvider"),
        QStringLiteral("calendarDataProvider"),
        QStringLiteral("activitiesListProvider"),
        QStringLiteral("calendarActivitiesProvider"),
        QStringLiteral("dailyRoutesProvider"),
        QStringLiteral("dailyRoutesNotifierProvider"),
        QStringLiteral("ordersFilterProvider"),
        QStringLiteral("ordersListProvider"),
        QStringLiteral("orderStatsProvider"),
        QStringLiteral("facilitiesListProvider"),
        QStringLiteral("facilitiesManagerProvider"),
        QStringLiteral("selectedFacilityProvider"),
        QStringLiteral("currentFacilityFilterProvider"),
        QStringLiteral("suppliersManagerProvider"),
        QStringLiteral("reportsProvider"),
        QStringLiteral("commissionReportProvider"),
        QStringLiteral("quickBooksConnectionProvider"),
        QStringLiteral("quickBooksSyncHistoryProvider"),
        QStringLiteral("calendarSettingsProvider"),
        QStringLiteral("shopSettingsProvider"),
        QStringLiteral("quotePdfSettingsProvider"),
        QStringLiteral("settingsProvider"),
        QStringLiteral("emailSettingsProvider"),
        QStringLiteral("smsSettingsProvider"),
        QStringLiteral("companyColorsProvider"),
        QStringLiteral("paymentMethodsListProvider"),
        QStringLiteral("paymentMethodsProvider"),
        QStringLiteral("timeClockReportActionsProvider"),
        QStringLiteral("clientReviewActionsProvider"),
        QStringLiteral("adminProvider"),
        QStringLiteral("adminCompaniesProvider"),
        // Company data the list above leaves out; a screen kept open across a sign-out or a company switch
        // would otherwise go on showing the previous company's team, departments and deleted stages.
        QStringLiteral("teamMembersProvider"),
        QStringLiteral("departmentsProvider"),
        QStringLiteral("trashedKanbanStagesProvider"),
    };
    return order;
}

void UserScopedStateRegistry::forEachInWalkOrder(
    const std::function<void(const QString& name, const Invalidate&)>& action) {
    for (const QString& name : walkOrder()) {
        const auto it = registered().find(name);
        if (it != registered().end()) action(name, it->second);
    }
}

void UserScopedStateRegistry::add(const QString& name, Invalidate invalidate) {
    if (!walkOrder().contains(name)) {
        throw std::invalid_argument("Not a user-scoped state holder: " + name.toStdString());
    }
    if (!registered().emplace(name, std::move(invalidate)).second) {
        throw std::logic_error("User-scoped state holder registered twice: " + name.toStdString());
    }
}

void UserScopedStateRegistry::remove(const QString& name) {
    registered().erase(name);
}

UserScopedRegistration::UserScopedRegistration(QString name, UserScopedStateRegistry::Invalidate invalidate)
    : name_(std::move(name)) {
    UserScopedStateRegistry::add(name_, std::move(invalidate));
}

UserScopedRegistration::~UserScopedRegistration() {
    UserScopedStateRegistry::remove(name_);
}

void invalidateAllUserProviders(state::ProviderContainer& container) {
    PermissionDependencies::resetToBuiltIn();
    UserScopedStateRegistry::forEachInWalkOrder(
        [&container](const QString&, const UserScopedStateRegistry::Invalidate& invalidate) {
            invalidate(container);
        });
}

void invalidateAllUserProvidersFromRef(state::Ref& ref) {
    PermissionDependencies::resetToBuiltIn();
    UserScopedStateRegistry::forEachInWalkOrder(
        [&ref](const QString&, const UserScopedStateRegistry::Invalidate& invalidate) {
            try {
                invalidate(ref.container());
            } catch (const state::CircularDependencyError&) {
                // The holder is part of what the caller is building right now; it gets the new identity
                // when that build finishes.
            }
        });
}

}  // namespace hm
