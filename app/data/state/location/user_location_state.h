#pragma once

#include "core/services/user_location.h"
#include "core/state/future_provider.h"

namespace hm {

// The user's position for maps and address searches: the device's, else the signed-in company's stored
// point, else a built-in centre. Resolved once and kept for the run; the company profile's "use my
// location" invalidates it to ask again. Never an error.
extern const state::FutureProvider<UserLocation> userLocationProvider;

}  // namespace hm
