#pragma once

#include <optional>

#include "core/state/notifier_provider.h"

namespace hm {

// The session's answer to the "pricing.view_prices" permission: none while there is no signed-in user
// with a company. The session keeps it current from the authentication state.
class PricePermissionNotifier : public state::Notifier<std::optional<bool>> {
public:
    std::optional<bool> build(state::Ref&) override { return std::nullopt; }
    void set(std::optional<bool> permitted) { setState(permitted); }
};

extern const state::NotifierProvider<PricePermissionNotifier> pricePermissionProvider;

// May money amounts be shown now? False at once when the role refuses prices; otherwise true at first,
// then the local preference "auth_show_financials" (absent: true) once read.
class FinancialVisibilityNotifier : public state::Notifier<bool> {
public:
    bool build(state::Ref& ref) override;
    static constexpr const char* kKey = "auth_show_financials";
    static constexpr const char* kPermission = "pricing.view_prices";
};

extern const state::NotifierProvider<FinancialVisibilityNotifier> financialVisibilityProvider;

}  // namespace hm
