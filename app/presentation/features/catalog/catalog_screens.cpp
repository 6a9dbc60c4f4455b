#include "presentation/features/catalog/catalog_screens.h"

#include "presentation/features/catalog/catalog_screen.h"
#include "presentation/features/catalog/price_book_screen.h"
#include "presentation/features/catalog/proposal_screen.h"
#include "presentation/features/catalog/takeoff_screen.h"
#include "presentation/features/catalog/takeoffs_screen.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

void registerCatalogScreens() {
    ScreenRegistry::add(QStringLiteral("CatalogScreen"), [](const ScreenRequest& request) -> QWidget* {
        return new CatalogScreen(request.args);
    });
    ScreenRegistry::add(QStringLiteral("TakeoffsScreen"), [](const ScreenRequest& request) -> QWidget* {
        return new TakeoffsScreen(request.args);
    });
    ScreenRegistry::add(QStringLiteral("TakeoffScreen"), [](const ScreenRequest& request) -> QWidget* {
        return new TakeoffScreen(request.args);
    });
    ScreenRegistry::add(QStringLiteral("PriceBookScreen"), [](const ScreenRequest& request) -> QWidget* {
        return new PriceBookScreen(request.args);
    });
    ScreenRegistry::add(QStringLiteral("ProposalScreen"), [](const ScreenRequest& request) -> QWidget* {
        return new ProposalScreen(request.args);
    });
}

}  // namespace hm
