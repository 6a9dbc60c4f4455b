#include "presentation/features/contracts/contract_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/features/contracts/contract_detail_screen.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

void registerContractScreens() {
    ScreenRegistry::add(QStringLiteral("ContractDetailScreen"), [](const ScreenRequest& request) -> QWidget* {
        ContractDetailScreen::Hooks hooks;
        hooks.popOrGo = [](const QString& fallback) {
            const ShellRouter& router = shellTargetRouter();
            if (router.canPop && router.canPop() && router.pop)
                router.pop();
            else if (router.go)
                router.go(fallback);
        };
        return new ContractDetailScreen(*AppMain::container(), request.text(QStringLiteral("id")),
                                        std::move(hooks));
    });
}

}  // namespace hm
