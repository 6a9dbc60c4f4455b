#include "data/state/location/user_location_state.h"

#include "core/services/location_service.h"
#include "core/state/ref.h"
#include "core/utils/locale_detector.h"
#include "data/state/auth/auth_notifier.h"

namespace hm {

const state::FutureProvider<UserLocation> userLocationProvider(
    [](state::Ref& ref) -> QCoro::Task<UserLocation> {
        // Read once, not watched: a later change of the session does not move the map by itself.
        const signin::AuthState auth = ref.read(authProvider);
        std::optional<double> latitude;
        std::optional<double> longitude;
        if (auth.user && auth.user->company) {
            latitude = auth.user->company->latitude;
            longitude = auth.user->company->longitude;
        }
        co_return co_await resolveUserLocation(LocationService::instance(), latitude, longitude,
                                               LocaleDetector::detectLocale());
    },
    state::ProviderOptions{QStringLiteral("userLocationProvider"), false});

}  // namespace hm
