#include "data/models/billing/analytics_report.h"

#include <QDate>
#include <QLocale>

#include "core/time/clock.h"
#include "data/json/json_reader.h"

namespace hm {
namespace {

// An optional text that, when it does not parse as a date-time, reads as absent.
std::optional<DateTime> lenientDateText(const JsonReader& r, std::string_view key) {
    r.expect(key, JsonReader::Kind::text);
    return r.lenientDate(key);
}

// Reads every entry of the object under `key` with `readEntry(entries, entryKey)`; anything but an object
// gives an empty map. A failing entry names its path below `key`.
template <typename T, typename ReadEntry>
OrderedTextMap<T> entriesOf(const JsonReader& r, std::string_view key, ReadEntry readEntry) {
    OrderedTextMap<T> out;
    const auto object = r.objectIfObject(key);
    if (!object) return out;
    const JsonReader entries(object->get());
    for (const auto& [k, value] : object->get().items()) {
        (void)value;
        try {
            out.emplace(JsonReader::toQString(k), readEntry(entries, k));
        } catch (const JsonReadError& e) {
            throw e.nestedIn(key);
        }
    }
    return out;
}

}  // namespace

AnalyticsReportPeriod AnalyticsReportPeriod::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.date("start"), r.date("end")};
}

AnalyticsJobLine AnalyticsJobLine::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.idOr("id", QString()), r.textOr("code", QString()), r.textOr("name", QString()),
            r.textOr("client_name", QString()), r.realOr("value", 0)};
}

SalespersonReport SalespersonReport::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.optAny("salesperson_id"), r.textOr("name", QStringLiteral("Unassigned")),
            r.truncIntOr("jobs", 0),    r.realOr("revenue", 0),
            r.realOr("avg_ticket", 0),  r.listOf<AnalyticsJobLine>("jobs_detail")};
}

QuoteConversionReport QuoteConversionReport::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.optAny("salesperson_id"),           r.textOr("name", QStringLiteral("Unassigned")),
            r.truncIntOr("projects_opened", 0),   r.truncIntOr("quotes_created", 0),
            r.realOr("quotes_created_value", 0),  r.truncIntOr("quotes_approved", 0),
            r.realOr("quotes_approved_value", 0), r.realOr("conversion_rate", 0)};
}

ActivityTypeBreakdown ActivityTypeBreakdown::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.textOr("type", QStringLiteral("unknown")), r.textOr("label", QStringLiteral("Unknown")),
            r.truncIntOr("count", 0)};
}

PendingActivitiesReport PendingActivitiesReport::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncIntOr("total_pending", 0), r.truncIntOr("overdue", 0),
            r.listOf<ActivityTypeBreakdown>("by_type")};
}

RevenueStatusBreakdown RevenueStatusBreakdown::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.optText("status"), r.textOr("label", QString()), r.realOr("amount", 0),
            r.truncIntOr("count", 0)};
}

RevenueMonth RevenueMonth::fromJson(const Json& json) {
    const JsonReader r(json);
    RevenueMonth m;
    // "month" only matters without a label, and is read only then.
    if (auto label = r.optText("label")) {
        m.label = *label;
    } else if (const auto month = r.optText("month"); month && !month->isEmpty()) {
        const QDate first = QDate::fromString(*month, QStringLiteral("yyyy-MM"));
        if (!first.isValid())
            throw JsonReadError(JsonReadError::Kind::format, "month",
                                "expected a year and month (yyyy-MM), found " + month->toStdString());
        m.label = QLocale::c().toString(first, QStringLiteral("MMM yyyy"));
    }
    m.amount = r.realOr("amount", 0);
    return m;
}

RevenueReport RevenueReport::fromJson(const Json& json) {
    const JsonReader r(json);
    RevenueReport rev;
    rev.ordersCount = r.truncIntOr("orders_count", 0);
    rev.totalRevenue = r.realOr("total_revenue", 0);
    rev.paid = r.realOr("paid", 0);
    rev.partial = r.realOr("partial", 0);
    rev.unpaid = r.realOr("unpaid", 0);
    rev.balanceDue = r.realOr("balance_due", 0);
    rev.averageTicket = r.optReal("average_ticket");
    rev.byStatus = r.listOf<RevenueStatusBreakdown>("by_status");
    rev.byMonth = r.listOf<RevenueMonth>("by_month");
    return rev;
}

PaidCustomerInvoice PaidCustomerInvoice::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.idOr("id", QString()), r.textOr("invoice_number", QString()), r.realOr("total", 0),
            lenientDateText(r, "paid_at")};
}

PaidCustomerReport PaidCustomerReport::fromJson(const Json& json) {
    const JsonReader r(json);
    PaidCustomerReport c;
    c.clientId = r.optId("client_id");
    c.name = r.optTrimmedText("name");
    c.contactName = r.optTrimmedText("contact_name");
    c.email = r.optText("email");
    c.dealerType = r.optText("dealer_type");
    c.invoiceCount = r.truncIntOr("invoice_count", 0);
    c.totalPaid = r.realOr("total_paid", 0);
    c.lastPaidAt = lenientDateText(r, "last_paid_at");
    c.invoices = r.listOf<PaidCustomerInvoice>("invoices");
    return c;
}

AnalyticsReports AnalyticsReports::fromJson(const Json& json) {
    const JsonReader r(json);
    AnalyticsReports a;
    a.jobsBySalesperson = r.listOf<SalespersonReport>("jobs_by_salesperson");
    a.jobsByStage = entriesOf<qint64>(
        r, "jobs_by_stage",
        [](const JsonReader& entries, const std::string& k) { return entries.truncIntOr(k, 0); });
    a.jobsByStageJobs = entriesOf<std::vector<AnalyticsJobLine>>(
        r, "jobs_by_stage_jobs",
        [](const JsonReader& entries, const std::string& k) { return entries.listOf<AnalyticsJobLine>(k); });
    if (auto period = r.optRecord<AnalyticsReportPeriod>("period")) {
        a.period = *period;
    } else {
        const DateTime now = DateTime::fromQDateTime(Clock::instance().now().toLocalTime());
        a.period = {now, now};
    }
    a.quotesBySalesperson = r.listOf<QuoteConversionReport>("quotes_by_salesperson");
    a.pendingActivities = r.recordOrEmpty<PendingActivitiesReport>("pending_activities");
    a.revenue = r.recordOrEmpty<RevenueReport>("revenue");
    a.paidByCustomer = r.listOf<PaidCustomerReport>("paid_by_customer");
    return a;
}

}  // namespace hm
