#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "data/json/json_fwd.h"
#include "data/models/quotes/pricing_settings.h"

namespace hm {

// The signed-in company's pricing settings, read and saved on the configured HTTP client. None when there
// is no company or the load failed (logged): the load never ends in an error. A company change reloads it.
class PricingSettingsNotifier : public state::AsyncNotifier<std::optional<PricingSettings>>,
                                public std::enable_shared_from_this<PricingSettingsNotifier> {
public:
    QCoro::Task<std::optional<PricingSettings>> build(state::Ref& ref) override;

    // Saves exactly the given keys and shows the settings the backend answers (no local merge). False
    // without a company (no request) or when the save fails (logged; the settings stay).
    QCoro::Task<bool> updateSettings(Json changes);
};

extern const state::AsyncNotifierProvider<PricingSettingsNotifier> pricingSettingsProvider;

}  // namespace hm
