#pragma once

#include <QString>

#include "data/json/json_fwd.h"

namespace hm {

// A quantity of the material board: "—" for none or what is no number, whole numbers without ".0",
// others in their shortest form ("2.5").
QString materialQty(const Json& value);

}  // namespace hm
