#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// One key figure with its change against the previous period, in percent.
struct KpiValue {
    double value = 0;
    std::optional<double> changePercent;

    static KpiValue fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const KpiValue&) const = default;
};

struct FinancialKpis {
    KpiValue totalRevenue;
    KpiValue orderCount;  // carried as a real like the money figures
    KpiValue averageOrderValue;

    static FinancialKpis fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const FinancialKpis&) const = default;
};

struct MetricsPeriod {
    QString start;  // dates as the backend writes them
    QString end;

    static MetricsPeriod fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const MetricsPeriod&) const = default;
};

// The financial metrics screen: three key figures of the company's sales over a period.
struct FinancialDashboard {
    MetricsPeriod period;
    FinancialKpis kpis;

    static FinancialDashboard fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const FinancialDashboard&) const = default;
};

}  // namespace hm
