#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/json/ordered_text_map.h"

namespace hm {

// The reports screen's bundle: how the company's sales went over a period. Read-only; the reader is
// forgiving so that a partial answer still fills the screen.

struct AnalyticsReportPeriod {
    DateTime start;
    DateTime end;

    static AnalyticsReportPeriod fromJson(const Json& json);
};

// One job in a salesperson's or a stage's list.
struct AnalyticsJobLine {
    QString id;
    QString code;
    QString name;
    QString clientName;
    double value = 0;

    static AnalyticsJobLine fromJson(const Json& json);
};

struct SalespersonReport {
    std::optional<JsonValue> salespersonId;
    QString name = QStringLiteral("Unassigned");
    qint64 jobs = 0;
    double revenue = 0;
    double avgTicket = 0;
    std::vector<AnalyticsJobLine> jobsDetail;

    static SalespersonReport fromJson(const Json& json);
};

struct QuoteConversionReport {
    std::optional<JsonValue> salespersonId;
    QString name = QStringLiteral("Unassigned");
    qint64 projectsOpened = 0;
    qint64 quotesCreated = 0;
    double quotesCreatedValue = 0;
    qint64 quotesApproved = 0;
    double quotesApprovedValue = 0;
    double conversionRate = 0;  // as the backend computes it

    static QuoteConversionReport fromJson(const Json& json);
};

struct ActivityTypeBreakdown {
    QString type = QStringLiteral("unknown");
    QString label = QStringLiteral("Unknown");
    qint64 count = 0;

    static ActivityTypeBreakdown fromJson(const Json& json);
};

struct PendingActivitiesReport {
    qint64 totalPending = 0;
    qint64 overdue = 0;
    std::vector<ActivityTypeBreakdown> byType;

    static PendingActivitiesReport fromJson(const Json& json);
};

struct RevenueStatusBreakdown {
    std::optional<QString> status;
    QString label;
    double amount = 0;
    qint64 count = 0;

    static RevenueStatusBreakdown fromJson(const Json& json);
};

// One point of the revenue chart. Without a "label" the backend's "month" ("2024-03") gives "Mar 2024".
struct RevenueMonth {
    QString label;
    double amount = 0;

    static RevenueMonth fromJson(const Json& json);
};

struct RevenueReport {
    qint64 ordersCount = 0;
    double totalRevenue = 0;
    double paid = 0;
    double partial = 0;
    double unpaid = 0;
    double balanceDue = 0;
    std::optional<double> averageTicket;
    std::vector<RevenueStatusBreakdown> byStatus;
    std::vector<RevenueMonth> byMonth;

    static RevenueReport fromJson(const Json& json);
};

struct PaidCustomerInvoice {
    QString id;
    QString invoiceNumber;
    double total = 0;
    std::optional<DateTime> paidAt;

    static PaidCustomerInvoice fromJson(const Json& json);
};

// What one customer paid in the period.
struct PaidCustomerReport {
    std::optional<QString> clientId;
    std::optional<QString> name;         // trimmed
    std::optional<QString> contactName;  // trimmed
    std::optional<QString> email;
    std::optional<QString> dealerType;
    qint64 invoiceCount = 0;
    double totalPaid = 0;
    std::optional<DateTime> lastPaidAt;
    std::vector<PaidCustomerInvoice> invoices;

    static PaidCustomerReport fromJson(const Json& json);
};

struct AnalyticsReports {
    AnalyticsReportPeriod period;
    std::vector<SalespersonReport> jobsBySalesperson;
    std::vector<QuoteConversionReport> quotesBySalesperson;
    OrderedTextMap<qint64> jobsByStage;  // stage as sent -> number of jobs
    OrderedTextMap<std::vector<AnalyticsJobLine>> jobsByStageJobs;
    PendingActivitiesReport pendingActivities;
    RevenueReport revenue;
    std::vector<PaidCustomerReport> paidByCustomer;

    // A missing period reads as one that starts and ends now (the clock).
    static AnalyticsReports fromJson(const Json& json);
};

}  // namespace hm
