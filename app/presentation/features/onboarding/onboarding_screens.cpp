#include "presentation/features/onboarding/onboarding_screens.h"

#include "core/state/provider_container.h"
#include "presentation/features/onboarding/fabricator_onboarding_screen.h"
#include "presentation/features/onboarding/getting_started_card.h"
#include "presentation/features/onboarding/initial_preferences_screen.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {
void registerOnboardingScreens(std::function<state::ProviderContainer*()> container) {
    ScreenRegistry::add(QStringLiteral("InitialPreferencesScreen"),
                        [container](const ScreenRequest&) -> QWidget* {
                            // Without the run's state scope there are no settings to confirm.
                            if (!container()) return new QWidget;
                            return new InitialPreferencesScreen(*container(), goFromShell);
                        });
    ScreenRegistry::add(QStringLiteral("FabricatorOnboardingScreen"),
                        [container](const ScreenRequest&) -> QWidget* {
                            if (!container()) return new QWidget;
                            return new FabricatorOnboardingScreen(*container());
                        });
}

std::function<QWidget*(QWidget* parent)> gettingStartedCardFactory(
    std::function<state::ProviderContainer*()> container) {
    return [container](QWidget* parent) -> QWidget* {
        state::ProviderContainer* scope = container();
        if (!scope) return nullptr;
        return new GettingStartedCard(*scope, {}, nullptr, parent);
    };
}

}  // namespace hm
