#pragma once

#include "data/json/enum_table.h"

namespace hm {

// How a commission stands to the price: already included in it, or deducted from the total.
enum class CommissionType { inclusive, deductive };

template <>
struct EnumTraits<CommissionType> {
    static constexpr std::string_view typeName = "CommissionType";
    static constexpr std::array entries{
        EnumEntry<CommissionType>{CommissionType::inclusive, "inclusive", "inclusive"},
        EnumEntry<CommissionType>{CommissionType::deductive, "deductive", "deductive"},
    };
};

}  // namespace hm
