#pragma once

#include <optional>

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "data/models/user_settings.h"

namespace hm {

// The signed-in user's settings as last loaded from the backend; none until they arrive. Whoever loads or
// saves them publishes them here so every screen that depends on them rebuilds.
class UserSettingsNotifier : public state::Notifier<std::optional<UserSettings>> {
public:
    std::optional<UserSettings> build(state::Ref& ref) override;

    void setLoaded(UserSettings settings);
    void clear();
};

extern const state::NotifierProvider<UserSettingsNotifier> userSettingsProvider;

}  // namespace hm
