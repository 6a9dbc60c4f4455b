#pragma once

#include <QString>
#include <optional>

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"

namespace hm {

// The signed-in user's company id, or none (signed out, or a user without a company). The sign-in state
// publishes it here whenever the user or their company changes; holders that depend only on the id watch
// this, so they rebuild only when the id itself changes.
class CurrentCompanyIdNotifier : public state::Notifier<std::optional<QString>> {
public:
    std::optional<QString> build(state::Ref& ref) override;
    void setCompanyId(std::optional<QString> companyId);
};

extern const state::NotifierProvider<CurrentCompanyIdNotifier> currentCompanyIdProvider;

}  // namespace hm
