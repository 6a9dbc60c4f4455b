#pragma once

#include <string_view>

#include "core/network/json_fwd.h"

namespace hm {

// How deep JSON from outside the process (answers, stored queue bodies, files) may nest. Real answers stay
// within a few dozen levels; the limit keeps every later walk of the value (copies, dumps, masking) shallow
// enough for the stack.
inline constexpr int kMaxJsonDepth = 512;

enum class JsonRead { Ok, Invalid, TooDeep };

// True when the text's arrays and objects nest deeper than `limit`; brackets inside strings do not count.
// A single pass without recursion, so any text can be checked.
bool jsonNestsDeeperThan(std::string_view text, int limit);

// The one way to parse JSON the process did not write itself: a text nested deeper than kMaxJsonDepth is
// refused before it is parsed. `out` is left unchanged unless the read succeeds.
JsonRead readUntrustedJson(std::string_view text, Json* out);

}  // namespace hm
