#pragma once

#include <nlohmann/json.hpp>

#include "core/network/json_fwd.h"
