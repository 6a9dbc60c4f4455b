#include "presentation/features/client_form/client_form_screens.h"

#include <any>

#include "presentation/app/app_main.h"
#include "presentation/features/client_form/client_edit_wrapper.h"
#include "presentation/features/client_form/client_form_screen.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

void registerClientFormScreens(std::function<std::optional<AuthCompany>()> company) {
    ScreenRegistry::add(
        QStringLiteral("ClientFormScreen"), [company](const ScreenRequest& request) -> QWidget* {
            ClientFormInputs inputs;
            if (request.has(QStringLiteral("accountId")))
                inputs.accountId = request.text(QStringLiteral("accountId"));
            if (request.has(QStringLiteral("accountName")))
                inputs.accountName = request.text(QStringLiteral("accountName"));
            inputs.onboarding = request.flag(QStringLiteral("onboarding"));
            if (const auto* prefill = std::any_cast<EntityPrefillData>(&request.extra))
                inputs.prefill = *prefill;
            ClientFormServices services;
            services.company = company;
            return new ClientFormScreen(*AppMain::container(), std::move(inputs), std::move(services));
        });
    ScreenRegistry::add(
        QStringLiteral("ClientEditWrapper"), [company](const ScreenRequest& request) -> QWidget* {
            state::ProviderContainer* container = AppMain::container();
            return new ClientEditWrapper(
                *container, request.text(QStringLiteral("id")), [container, company](const Client& client) {
                    ClientFormInputs inputs;
                    inputs.client = client;
                    ClientFormServices services;
                    services.company = company;
                    return new ClientFormScreen(*container, std::move(inputs), std::move(services));
                });
        });
}

}  // namespace hm
