#include "presentation/features/suppliers/supplier_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/common/access/access_denied_wall.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/suppliers/supplier_form_screen.h"
#include "presentation/features/suppliers/suppliers_screen.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

void registerSupplierScreens(std::function<bool(const QString&)> hasPermission) {
    ScreenRegistry::add(QStringLiteral("SuppliersScreen"), [hasPermission](const ScreenRequest&) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        return new SuppliersScreen(*container, {AccountNavigation::shell(), hasPermission});
    });
    ScreenRegistry::add(
        QStringLiteral("SupplierFormScreen"), [hasPermission](const ScreenRequest& request) -> QWidget* {
            state::ProviderContainer* container = AppMain::container();
            if (!container) return new QWidget;
            SupplierFormInputs inputs;
            if (const auto* supplier = std::any_cast<Supplier>(&request.extra)) inputs.supplier = *supplier;
            if (const auto* prefill = std::any_cast<EntityPrefillData>(&request.extra))
                inputs.prefill = *prefill;
            // An edit ignores what the location says: the supplier it edits is the whole input.
            if (!inputs.supplier) {
                if (request.has(QStringLiteral("name")))
                    inputs.initialName = request.text(QStringLiteral("name"));
                if (request.has(QStringLiteral("sourceClientId")))
                    inputs.sourceClientId = request.text(QStringLiteral("sourceClientId"));
            }
            // A deep link opens no form the user may not use.
            const QString permission =
                inputs.supplier ? QStringLiteral("suppliers.edit") : QStringLiteral("suppliers.create");
            AccountNavigation nav = AccountNavigation::shell();
            if (!hasPermission || !hasPermission(permission))
                return new AccessDeniedWall(uiText(&AppLocalizations::suppliers, "Suppliers"), permission,
                                            QString(), {});
            return new SupplierFormScreen(*container, std::move(nav), std::move(inputs));
        });
}

}  // namespace hm
