#pragma once

#include <nlohmann/json.hpp>

namespace hm {

// The JSON value of request and answer bodies; the same type as the record layer's JSON value.
using Json = nlohmann::ordered_json;

}  // namespace hm
