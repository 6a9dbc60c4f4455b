#pragma once

#include <QString>

#include "data/json/json_fwd.h"

namespace hm {

// Screens that show the backend's answers as they come (maps, not records) read their keys through these.

// The key's value as text (numbers in their shortest form); empty when missing, null or not an object.
QString jsonMapText(const Json& object, const char* key);
// True only when the key holds exactly true.
bool jsonMapFlag(const Json& object, const char* key);

}  // namespace hm
