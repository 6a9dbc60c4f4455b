#include "presentation/shared/state/user_settings_state.h"

namespace hm {

std::optional<UserSettings> UserSettingsNotifier::build(state::Ref&) {
    return std::nullopt;
}

void UserSettingsNotifier::setLoaded(UserSettings settings) {
    setState(std::move(settings));
}

void UserSettingsNotifier::clear() {
    setState(std::nullopt);
}

const state::NotifierProvider<UserSettingsNotifier> userSettingsProvider(state::ProviderOptions{
    QStringLiteral("userSettingsProvider"), false});

}  // namespace hm
