#include "presentation/features/client_detail/client_detail_screens.h"

#include <QLabel>
#include <memory>

#include "presentation/app/app_main.h"
#include "presentation/features/client_detail/client_detail_screen.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

void registerClientDetailScreens(ClientDetailServices services) {
    auto shared = std::make_shared<const ClientDetailServices>(std::move(services));
    ScreenRegistry::add(
        QStringLiteral("ClientDetailScreen"), [shared](const ScreenRequest& request) -> QWidget* {
            state::ProviderContainer* container = AppMain::container();
            if (!container) return new QLabel;
            return new ClientDetailScreen(*container, request.text(QStringLiteral("id")), *shared);
        });
}

}  // namespace hm
