#pragma once

#include <QString>

#include "core/state/provider.h"

namespace hm {

// The zone the signed-in user's own times are shown in: their settings' zone, "UTC" while the settings are
// not loaded (or failed to load) or name none. Follows the settings.
extern const state::Provider<QString> userTimezoneProvider;
// The zone company times are shown in: the signed-in company's zone, giving way to the user's zone when the
// company has none or a plain "UTC" (TimezoneService::resolveCompanyTimezone). Follows the sign-in and the
// settings, so a sign-out or a company switch changes it at once.
extern const state::Provider<QString> companyTimezoneProvider;

}  // namespace hm
