#pragma once

#include <vector>

#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// The home dashboard's summary cards. Every part has a zero value; the all-zero summary is what the
// dashboard shows when the summary cannot be fetched.

struct InvoiceStatsData {
    qint64 overdueCount = 0;
    double overdueTotal = 0;

    static InvoiceStatsData fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const InvoiceStatsData&) const = default;
};

struct PaymentStatsData {
    double totalCompleted = 0;

    static PaymentStatsData fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PaymentStatsData&) const = default;
};

struct OpenQuotesData {
    qint64 count = 0;
    double total = 0;

    static OpenQuotesData fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const OpenQuotesData&) const = default;
};

// Finished jobs that have not been invoiced yet.
struct UninvoicedJobsData {
    qint64 count = 0;
    std::vector<JsonValue> jobs;

    static UninvoicedJobsData fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const UninvoicedJobsData&) const = default;
};

struct DashboardSummary {
    InvoiceStatsData invoiceStats;
    PaymentStatsData paymentStats;
    OpenQuotesData openQuotes;
    qint64 activeProjectsCount = 0;
    qint64 todayTasksCount = 0;
    qint64 pendingWarningsCount = 0;
    UninvoicedJobsData uninvoicedJobs;

    static DashboardSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const DashboardSummary&) const = default;
};

}  // namespace hm
