#include "presentation/features/accounts/account_screens.h"

#include <memory>

#include "data/models/crm/entity_prefill_data.h"
#include "presentation/app/app_main.h"
#include "presentation/features/account_form/account_edit_wrapper.h"
#include "presentation/features/account_form/account_form_screen.h"
#include "presentation/features/account_grouping/account_grouping_screen.h"
#include "presentation/features/account_types/account_types_screen.h"
#include "presentation/features/accounts/account_detail_screen.h"
#include "presentation/features/accounts/accounts_list_screen.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

namespace {

AccountFormServices formServices(const std::shared_ptr<const AccountScreensServices>& shared) {
    AccountFormServices services;
    services.discountCeiling = [shared] {
        const std::optional<AuthUser> user = shared->currentUser ? shared->currentUser() : std::nullopt;
        return user && user->company ? user->company->maxClientDiscountPercentage : 100.0;
    };
    return services;
}

}  // namespace

void registerAccountScreens(AccountScreensServices services) {
    auto shared = std::make_shared<const AccountScreensServices>(std::move(services));
    const auto add = [](const char* name,
                        std::function<QWidget*(state::ProviderContainer&, const ScreenRequest&)> build) {
        ScreenRegistry::add(QString::fromUtf8(name), [build](const ScreenRequest& request) -> QWidget* {
            state::ProviderContainer* container = AppMain::container();
            return container ? build(*container, request) : new QWidget;
        });
    };
    add("AccountsListScreen", [](state::ProviderContainer& container, const ScreenRequest&) {
        return new AccountsListScreen(container, AccountNavigation::shell());
    });
    add("AccountFormScreen", [shared](state::ProviderContainer& container, const ScreenRequest& request) {
        std::optional<EntityPrefillData> prefill;
        if (const auto* given = std::any_cast<EntityPrefillData>(&request.extra)) prefill = *given;
        return new AccountFormScreen(container, AccountNavigation::shell(), std::nullopt, prefill,
                                     formServices(shared));
    });
    add("AccountEditWrapper", [shared](state::ProviderContainer& container, const ScreenRequest& request) {
        return new AccountEditWrapper(container, AccountNavigation::shell(),
                                      request.text(QStringLiteral("id")), formServices(shared));
    });
    add("AccountDetailScreen", [](state::ProviderContainer& container, const ScreenRequest& request) {
        return new AccountDetailScreen(container, AccountNavigation::shell(),
                                       request.text(QStringLiteral("id")));
    });
    add("AccountGroupingScreen", [](state::ProviderContainer& container, const ScreenRequest&) {
        return new AccountGroupingScreen(container);
    });
    add("AccountTypesScreen", [](state::ProviderContainer& container, const ScreenRequest&) {
        return new AccountTypesScreen(container);
    });
}

}  // namespace hm
