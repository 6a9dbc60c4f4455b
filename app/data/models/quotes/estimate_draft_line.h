#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// One line the estimating agent drafted. The answer is outside data, so every key is read leniently: a
// missing or unreadable value is none and the editor puts its own default in its place.
struct EstimateDraftLine {
    std::optional<QString> type;
    std::optional<QString> name;
    std::optional<double> quantity;
    std::optional<double> unitPrice;
    std::optional<QString> unit;

    static EstimateDraftLine fromJson(const Json& json);
    bool operator==(const EstimateDraftLine&) const = default;
};

}  // namespace hm
