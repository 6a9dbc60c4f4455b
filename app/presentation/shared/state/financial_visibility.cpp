#include "presentation/shared/state/financial_visibility.h"

#include <QTimer>

#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "core/storage/preferences.h"
#include "core/storage/store_error.h"

namespace hm {

const state::NotifierProvider<PricePermissionNotifier> pricePermissionProvider(state::ProviderOptions{
    QStringLiteral("pricePermissionProvider"), false});

const state::NotifierProvider<FinancialVisibilityNotifier> financialVisibilityProvider(state::ProviderOptions{
    QStringLiteral("financialVisibilityProvider"), false});

bool FinancialVisibilityNotifier::build(state::Ref& ref) {
    if (ref.watch(pricePermissionProvider) == std::optional<bool>(false)) return false;
    auto alive = std::make_shared<bool>(true);
    ref.onDispose([alive] { *alive = false; });
    state::ProviderContainer* container = &ref.container();
    QTimer::singleShot(0, [this, alive, container] {
        if (!*alive) return;
        // Asked again without watching: a refusal that arrived meanwhile wins over the preference.
        if (container->read(pricePermissionProvider).value_or(true) == false) return;
        try {
            setState(Preferences::instance()->value(QString::fromLatin1(kKey), true).toBool());
        } catch (const StoreError& error) {
            debugPrint(QStringLiteral("Financial visibility preference unreadable: ") + error.message());
        }
    });
    return true;
}

}  // namespace hm
