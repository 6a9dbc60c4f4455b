#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// One entry of the company's account types, built-in and company-defined.
struct AccountTypeItem {
    std::optional<QString> id;
    QString slug;  // what accounts store in `type`
    QString name;
    bool isBuiltin = false;
    bool isActive = true;

    static AccountTypeItem fromJson(const Json& json);
};

}  // namespace hm
