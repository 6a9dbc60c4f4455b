#pragma once

#include <nlohmann/json.hpp>

#include "data/json/json_fwd.h"
