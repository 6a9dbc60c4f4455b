#include "data/models/billing/dashboard_summary.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

InvoiceStatsData InvoiceStatsData::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncIntOr("overdue_count", 0), r.realOr("overdue_total", 0)};
}

Json InvoiceStatsData::toJson() const {
    return JsonWriter().put("overdue_count", overdueCount).put("overdue_total", overdueTotal).take();
}

PaymentStatsData PaymentStatsData::fromJson(const Json& json) {
    return {JsonReader(json).realOr("total_completed", 0)};
}

Json PaymentStatsData::toJson() const {
    return JsonWriter().put("total_completed", totalCompleted).take();
}

OpenQuotesData OpenQuotesData::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncIntOr("count", 0), r.realOr("total", 0)};
}

Json OpenQuotesData::toJson() const {
    return JsonWriter().put("count", count).put("total", total).take();
}

UninvoicedJobsData UninvoicedJobsData::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncIntOr("count", 0), r.objectList("jobs")};
}

Json UninvoicedJobsData::toJson() const {
    return JsonWriter().put("count", count).put("jobs", jobs).take();
}

DashboardSummary DashboardSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    DashboardSummary s;
    s.invoiceStats = r.recordOrEmpty<InvoiceStatsData>("invoice_stats");
    s.paymentStats = r.recordOrEmpty<PaymentStatsData>("payment_stats");
    s.openQuotes = r.recordOrEmpty<OpenQuotesData>("open_quotes");
    s.activeProjectsCount = r.truncIntOr("active_projects_count", 0);
    s.todayTasksCount = r.truncIntOr("today_tasks_count", 0);
    s.pendingWarningsCount = r.truncIntOr("pending_warnings_count", 0);
    s.uninvoicedJobs = r.recordOrEmpty<UninvoicedJobsData>("uninvoiced_jobs");
    return s;
}

Json DashboardSummary::toJson() const {
    return JsonWriter()
        .put("invoice_stats", invoiceStats)
        .put("payment_stats", paymentStats)
        .put("open_quotes", openQuotes)
        .put("active_projects_count", activeProjectsCount)
        .put("today_tasks_count", todayTasksCount)
        .put("pending_warnings_count", pendingWarningsCount)
        .put("uninvoiced_jobs", uninvoicedJobs)
        .take();
}

}  // namespace hm
