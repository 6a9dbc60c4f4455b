#pragma once

#include <QString>
#include <memory>

#include "core/state/future_provider.h"
#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"

namespace hm {

// Whether this device has been through the company onboarding. The flag belongs to the device, not to a
// user or a company, so a second company set up here skips the tour.
class FabricatorOnboardingNotifier : public state::Notifier<bool> {
public:
    bool build(state::Ref& ref) override;

    // Remembers the tour as done and publishes it.
    void completeOnboarding();

    static constexpr const char* kCompletedKey = "fabricator_onboarding_completed";
    // The stored flag; absent, or a store that cannot be read, is false.
    static bool readCompleted();

private:
    void loadOnboardingStatus();

    std::shared_ptr<bool> alive_;
};

extern const state::NotifierProvider<FabricatorOnboardingNotifier> fabricatorOnboardingNotifierProvider;

// The flag as first read in the run, for the company set-up wizard's decision whether to show the tour.
extern const state::FutureProvider<bool> fabricatorOnboardingCompletedProvider;

}  // namespace hm
