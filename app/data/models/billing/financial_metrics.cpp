#include "data/models/billing/financial_metrics.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

KpiValue KpiValue::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.realOr("value", 0), r.optReal("change_percent")};
}

Json KpiValue::toJson() const {
    return JsonWriter().put("value", value).put("change_percent", changePercent).take();
}

FinancialKpis FinancialKpis::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.record<KpiValue>("total_revenue"), r.record<KpiValue>("order_count"),
            r.record<KpiValue>("average_order_value")};
}

Json FinancialKpis::toJson() const {
    return JsonWriter()
        .put("total_revenue", totalRevenue)
        .put("order_count", orderCount)
        .put("average_order_value", averageOrderValue)
        .take();
}

MetricsPeriod MetricsPeriod::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("start"), r.text("end")};
}

Json MetricsPeriod::toJson() const {
    return JsonWriter().put("start", start).put("end", end).take();
}

FinancialDashboard FinancialDashboard::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.record<MetricsPeriod>("period"), r.record<FinancialKpis>("kpis")};
}

Json FinancialDashboard::toJson() const {
    return JsonWriter().put("period", period).put("kpis", kpis).take();
}

}  // namespace hm
