#pragma once

#include <functional>

#include "presentation/features/today/today_screen.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// Registers the home page; `container` gives the run's state scope when the page is built, `topCard` the
// card under its title for a user with a company.
void registerTodayScreens(std::function<state::ProviderContainer*()> container,
                          TodayScreen::CardFactory topCard);

}  // namespace hm
