#pragma once

#include "presentation/common/selectors/address_lookup.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// The address field's lookups answered by the app's maps service (the geocoding data source of the
// container). Every address form that is not handed other lookups uses these.
AddressLookup geocodingAddressLookup(state::ProviderContainer& container);

}  // namespace hm
