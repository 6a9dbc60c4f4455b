#pragma once

#include "data/json/enum_table.h"

namespace hm {

// The verification state of a company.
enum class ApprovalStatus { pending, approved, rejected };

template <>
struct EnumTraits<ApprovalStatus> {
    static constexpr std::string_view typeName = "ApprovalStatus";
    static constexpr std::array entries{
        EnumEntry<ApprovalStatus>{ApprovalStatus::pending, "pending", "pending"},
        EnumEntry<ApprovalStatus>{ApprovalStatus::approved, "approved", "approved"},
        EnumEntry<ApprovalStatus>{ApprovalStatus::rejected, "rejected", "rejected"},
    };
};

}  // namespace hm
