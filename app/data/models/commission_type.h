#pragma once

#include "data/json/enum_table.h"

namespace hm {

// Whether a commission is added to the total (inclusive) or taken from the margin (deductive). Clients,
// quotes, orders and commission payables share it.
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
