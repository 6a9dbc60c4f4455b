#pragma once

// Record headers include this; sources that read or build JSON include "data/json/json.h".
#include "core/network/json_fwd.h"
