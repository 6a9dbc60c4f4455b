#pragma once

#include "data/json/enum_table.h"

namespace hm {

// The account type of a user: `fabricator` is the business account of a company's people.
enum class UserType { fabricator, professional, homeowner };

template <>
struct EnumTraits<UserType> {
    static constexpr std::string_view typeName = "UserType";
    static constexpr std::array entries{
        EnumEntry<UserType>{UserType::fabricator, "fabricator", "fabricator"},
        EnumEntry<UserType>{UserType::professional, "professional", "professional"},
        EnumEntry<UserType>{UserType::homeowner, "homeowner", "homeowner"},
    };
};

}  // namespace hm
