#include "data/models/quotes/order_stats.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

OrderMonthStats OrderMonthStats::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncIntOr("orders", 0), r.realOrZero("revenue")};
}

Json OrderMonthStats::toJson() const {
    return JsonWriter().put("orders", orders).put("revenue", revenue).take();
}

OrderStats OrderStats::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncIntOr("total_orders", 0),           r.realOrZero("total_revenue"),
            r.truncIntOr("unpaid_count", 0),           r.realOrZero("unpaid_amount"),
            r.truncIntOr("needs_export", 0),           r.truncIntOr("needs_attention", 0),
            r.optRecord<OrderMonthStats>("this_month")};
}

Json OrderStats::toJson() const {
    return JsonWriter()
        .put("total_orders", totalOrders)
        .put("total_revenue", totalRevenue)
        .put("unpaid_count", unpaidCount)
        .put("unpaid_amount", unpaidAmount)
        .put("needs_export", needsExport)
        .put("needs_attention", needsAttention)
        .put("this_month", thisMonth)
        .take();
}

}  // namespace hm
