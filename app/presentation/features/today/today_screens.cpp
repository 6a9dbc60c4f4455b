#include "presentation/features/today/today_screens.h"

#include "presentation/routing/screen_registry.h"

namespace hm {

void registerTodayScreens(std::function<state::ProviderContainer*()> container,
                          TodayScreen::CardFactory topCard) {
    ScreenRegistry::add(
        QStringLiteral("TodayScreen"),
        [container = std::move(container), topCard = std::move(topCard)](const ScreenRequest&) -> QWidget* {
            state::ProviderContainer* shared = container ? container() : nullptr;
            if (!shared) return new TodayScreen;
            return new TodayScreen(*shared, nullptr, topCard);
        });
}

}  // namespace hm
