#pragma once

#include "data/json/enum_table.h"

namespace hm {

// How a commission rate is given: a percentage, a fixed amount, or both.
enum class CommissionRateType { percentage, fixed, both };

template <>
struct EnumTraits<CommissionRateType> {
    static constexpr std::string_view typeName = "CommissionRateType";
    static constexpr std::array entries{
        EnumEntry<CommissionRateType>{CommissionRateType::percentage, "percentage", "percentage"},
        EnumEntry<CommissionRateType>{CommissionRateType::fixed, "fixed", "fixed"},
        EnumEntry<CommissionRateType>{CommissionRateType::both, "both", "both"},
    };
};

}  // namespace hm
