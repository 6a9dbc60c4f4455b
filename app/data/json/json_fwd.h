#pragma once

// The record layer's JSON value, declared without the full library so that record headers stay cheap to
// include; sources that read or build JSON include "data/json/json.h".
#include <nlohmann/json_fwd.hpp>

namespace hm {

using Json = nlohmann::ordered_json;

}  // namespace hm
