#pragma once

#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

struct OrderMonthStats {
    qint64 orders = 0;
    double revenue = 0;

    static OrderMonthStats fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const OrderMonthStats&) const = default;
};

// The figures that head the order list.
struct OrderStats {
    qint64 totalOrders = 0;
    double totalRevenue = 0;
    qint64 unpaidCount = 0;
    double unpaidAmount = 0;
    qint64 needsExport = 0;
    qint64 needsAttention = 0;
    std::optional<OrderMonthStats> thisMonth;

    static OrderStats fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const OrderStats&) const = default;
};

}  // namespace hm
