#pragma once

// The one JSON value of the system (bodies, answers and records), declared without the full library so that
// headers stay cheap to include; sources that read or build JSON include the full library.
#include <nlohmann/json_fwd.hpp>

namespace hm {

using Json = nlohmann::ordered_json;

}  // namespace hm
