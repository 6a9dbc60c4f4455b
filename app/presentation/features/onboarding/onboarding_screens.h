#pragma once

#include <functional>

class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
}

// Registers the onboarding pages outside the shell: the initial preferences and the company onboarding;
// `container` gives the run's state scope when a page is built.
void registerOnboardingScreens(std::function<state::ProviderContainer*()> container);

// The home page's getting-started card over the run's state scope (none without one).
std::function<QWidget*(QWidget* parent)> gettingStartedCardFactory(
    std::function<state::ProviderContainer*()> container);

}  // namespace hm
