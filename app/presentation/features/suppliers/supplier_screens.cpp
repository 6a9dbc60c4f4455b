#include "presentation/features/suppliers/supplier_screens.h"

#include <QUrl>
#include <memory>

#include "core/state/provider_container.h"
#include "data/state/suppliers/suppliers_state.h"
#include "presentation/app/app_main.h"
#include "presentation/common/access/access_denied_wall.h"
#include "presentation/common/selectors/supplier_selector_field.h"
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

SupplierSelectorSource supplierSelectorSource(state::ProviderContainer& container) {
    state::ProviderContainer* shared = &container;
    // The list of the latest search stays watched until the next search replaces it.
    auto watched = std::make_shared<std::unique_ptr<state::ProviderSubscription>>();
    SupplierSelectorSource source;
    source.searchSuppliers = [shared, watched](
                                 const QString& query,
                                 std::function<void(SupplierSelectorSource::SuppliersState)> publish) {
        if (*watched) (*watched)->close();
        const SuppliersListKey key{query.isEmpty() ? std::nullopt : std::optional<QString>(query)};
        *watched = std::make_unique<state::ProviderSubscription>(shared->listen(
            suppliersListProvider(key), [publish](const auto& value) { publish(value); }, true));
    };
    source.createSupplier = [](const std::optional<QString>& name,
                               std::function<void(std::optional<Supplier>)> done) {
        const QString location =
            name && !name->isEmpty()
                ? QStringLiteral("/suppliers/form?name=") + QString::fromUtf8(QUrl::toPercentEncoding(*name))
                : QStringLiteral("/suppliers/form");
        AccountNavigation::shell().pushForAnswer(location, {}, [done](const std::any& answer) {
            const auto* saved = std::any_cast<Supplier>(&answer);
            done(saved ? std::optional<Supplier>(*saved) : std::nullopt);
        });
    };
    source.invalidateSuppliers = [shared] { invalidateSuppliersLists(*shared); };
    return source;
}

}  // namespace hm
