#include <gtest/gtest.h>

#include <QDateTime>

#include "../record_test_helpers.h"
#include "data/models/billing/analytics_report.h"
#include "data/models/billing/dashboard_summary.h"
#include "data/models/billing/financial_metrics.h"
#include "data/models/billing/form_1099_report.h"
#include "data/models/billing/payroll.h"
#include "data/models/billing/sales_tax_report.h"
#include "support/fake_clock.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(Payroll, RunsProfilesAndReadiness) {
    const char* base = R"({"id": "r", "period_start": "2025-01-01", "period_end": "2025-01-14",
        "pay_date": "2025-01-17")";
    auto run = [&](const char* extra) { return Json::parse(std::string(base) + extra + "}"); };
    const PayrollRun plain = PayrollRun::fromJson(run(""));
    EXPECT_TRUE(plain.isDraft());
    EXPECT_EQ(plain.totalCost(), 0.0);
    EXPECT_EQ(plain.grossTotal, QStringLiteral("0.00"));
    EXPECT_FALSE(plain.itemsCount);
    EXPECT_TRUE(plain.toJson()["journal_entry_id"].is_null() && plain.toJson()["items_count"].is_null());

    struct Case {
        const char* gross;
        const char* employer;
        double cost;
    };
    for (const Case& c :
         {Case{"1000.50", "76.54", 1077.04}, Case{"n/a", "50", 50}, Case{" 10 ", "1e1", 20}}) {
        Json j = run("");
        j["gross_total"] = c.gross;
        j["employer_tax_total"] = c.employer;
        EXPECT_DOUBLE_EQ(PayrollRun::fromJson(j).totalCost(), c.cost) << c.gross;
    }
    EXPECT_FALSE(PayrollRun::fromJson(run(R"(, "status": "Draft")")).isDraft());
    EXPECT_EQ(PayrollRun::fromJson(run(R"(, "items_count": 3.0)")).itemsCount, 3);
    EXPECT_EQ(readError<PayrollRun>(run(R"(, "items_count": "3")")),
              "items_count: expected a number, found text");
    EXPECT_EQ(readError<PayrollRun>(run(R"(, "gross_total": 1000.5)")),
              "gross_total: expected text, found a real number");

    const auto item = PayrollItem::fromJson(parse(R"({"id": "i", "user_id": 42, "user": {"name": "Ann"}})"));
    EXPECT_EQ(item.userId, QStringLiteral("42"));
    EXPECT_EQ(item.displayName(), QStringLiteral("Ann"));
    EXPECT_EQ(PayrollItem::fromJson(parse(R"({"id": "i"})")).userId, QStringLiteral("null"));
    for (const char* user :
         {R"({"id": "i"})", R"({"id": "i", "user": {}})", R"({"id": "i", "user": {"name": null}})"})
        EXPECT_EQ(PayrollItem::fromJson(parse(user)).displayName(), QStringLiteral("\u2014")) << user;
    EXPECT_EQ(PayrollItem::fromJson(parse(R"({"id": "i", "user": {"name": ""}})")).displayName(), QString());

    const auto profile = PayrollProfile::fromJson(parse(R"({"id": "p", "user_id": "u"})"));
    EXPECT_EQ(profile.payType, QStringLiteral("hourly"));
    EXPECT_EQ(profile.payFrequency, QStringLiteral("biweekly"));
    EXPECT_EQ(profile.filingStatus, QStringLiteral("single"));
    EXPECT_FALSE(profile.workState);
    EXPECT_TRUE(profile.isActive);
    EXPECT_EQ(profile.stateExemptions, 0);
    EXPECT_EQ(test::roundTrip(profile), profile);

    const auto readiness = PayrollReadiness::fromJson(parse(R"({"year": 2025})"));
    EXPECT_FALSE(readiness.ready);
    EXPECT_TRUE(readiness.rulesConfigured);
    EXPECT_TRUE(readiness.unverifiedRules.isEmpty());
    EXPECT_EQ(readError<PayrollReadiness>("{}"), "year: a value is required");
}

TEST(Form1099Report, RecipientsAndMissingDetails) {
    const auto report = Form1099Report::fromJson(parse(R"({"year": 2025.0})"));
    EXPECT_EQ(report.year, 2025);
    EXPECT_EQ(report.threshold, QStringLiteral("600.00"));
    const auto r = Form1099Recipient::fromJson(parse(R"({"supplier_id": "s", "name": "Stone Co",
        "missing": ["tax_id", "address"]})"));
    EXPECT_EQ(r.amount, QStringLiteral("0.00"));
    EXPECT_EQ(r.missing, (QStringList{"tax_id", "address"}));
    Form1099Recipient swapped = r;
    swapped.missing = {QStringLiteral("address"), QStringLiteral("tax_id")};
    EXPECT_NE(swapped, r);
    EXPECT_EQ(readError<Form1099Recipient>(R"({"supplier_id": "s", "name": "n", "missing": [1]})"),
              "missing[0]: expected text, found an integer");
    EXPECT_EQ(readError<Form1099Recipient>(R"({"supplier_id": "s", "name": "n", "amount": 600})"),
              "amount: expected text, found an integer");
}

TEST(FinancialMetrics, KeyFigures) {
    EXPECT_EQ(KpiValue::fromJson(Json::object()), KpiValue{});
    const auto k = KpiValue::fromJson(parse(R"({"value": 12, "change_percent": -3.5})"));
    EXPECT_EQ(k.value, 12.0);
    EXPECT_EQ(k.changePercent, -3.5);
    EXPECT_NE(KpiValue::fromJson(parse(R"({"change_percent": 0})")), KpiValue{});
    const char* dashboard = R"({"period": {"start": "2024-01-01", "end": "2024-01-31"}, "kpis": {
        "total_revenue": {"value": 1250}, "order_count": {"value": "12"}, "average_order_value": {}}})";
    EXPECT_EQ(readError<FinancialDashboard>(dashboard),
              "kpis.order_count.value: expected a number, found text");
    EXPECT_EQ(readError<FinancialDashboard>(R"({"period": {"start": "a", "end": "b"}})"),
              "kpis: a value is required");
    Json good = parse(dashboard);
    good["kpis"]["order_count"]["value"] = 12;
    EXPECT_EQ(FinancialDashboard::fromJson(good), test::roundTrip(FinancialDashboard::fromJson(good)));
}

TEST(DashboardSummary, ZeroValuesAndStrictFigures) {
    EXPECT_EQ(DashboardSummary::fromJson(Json::object()), DashboardSummary{});
    const auto s = DashboardSummary::fromJson(parse(R"({"invoice_stats": {"overdue_count": 2.9},
        "uninvoiced_jobs": {"count": 1}, "payment_stats": null})"));
    EXPECT_EQ(s.invoiceStats.overdueCount, 2);
    EXPECT_EQ(s.invoiceStats.overdueTotal, 0.0);
    EXPECT_EQ(s.uninvoicedJobs.count, 1);
    EXPECT_TRUE(s.uninvoicedJobs.jobs.empty());
    EXPECT_EQ(test::roundTrip(s), s);
    EXPECT_EQ(readError<DashboardSummary>(R"({"open_quotes": {"total": "4200"}})"),
              "open_quotes.total: expected a number, found text");
    EXPECT_EQ(readError<DashboardSummary>(R"({"uninvoiced_jobs": {"jobs": [1]}})"),
              "uninvoiced_jobs.jobs[0]: expected an object, found an integer");
}

TEST(AnalyticsReports, ForgivingBundle) {
    test::FakeClock clock;
    const auto empty = AnalyticsReports::fromJson(Json::object());
    const DateTime now = DateTime::fromQDateTime(clock.now().toLocalTime());
    EXPECT_EQ(empty.period.start, now);
    EXPECT_EQ(empty.period.end, now);
    EXPECT_TRUE(empty.jobsBySalesperson.empty() && empty.jobsByStage.empty() && empty.paidByCustomer.empty());
    EXPECT_EQ(empty.pendingActivities.totalPending + empty.revenue.ordersCount, 0);

    const auto a = AnalyticsReports::fromJson(parse(R"({"jobs_by_stage": {"a": 4, "b": 1.8, "c": null},
        "jobs_by_stage_jobs": {"a": [{"id": 17}]}, "jobs_by_salesperson": [{"name": null}],
        "pending_activities": {"by_type": [{}]}, "paid_by_customer": [{"name": "  Ann ", "contact_name": " Bo",
        "last_paid_at": "yesterday"}], "revenue": {"by_month": [{"label": "Q1", "month": 5}, {},
        {"month": "2024-03", "amount": 10}]}})"));
    EXPECT_EQ(a.jobsByStage, (OrderedTextMap<qint64>{{"a", 4}, {"b", 1}, {"c", 0}}));
    const AnalyticsJobLine& job = a.jobsByStageJobs.entryAt(0).second.at(0);
    EXPECT_EQ(job.id, QStringLiteral("17"));
    EXPECT_EQ(job.code + job.name + job.clientName, QString());
    EXPECT_EQ(a.jobsBySalesperson.at(0).name, QStringLiteral("Unassigned"));
    const auto& type = a.pendingActivities.byType.at(0);
    EXPECT_EQ(type.type + type.label, QStringLiteral("unknownUnknown"));
    EXPECT_EQ(a.paidByCustomer.at(0).name, QStringLiteral("Ann"));
    EXPECT_EQ(a.paidByCustomer.at(0).contactName, QStringLiteral("Bo"));
    EXPECT_FALSE(a.paidByCustomer.at(0).lastPaidAt);
    ASSERT_EQ(a.revenue.byMonth.size(), 3u);
    EXPECT_EQ(a.revenue.byMonth[0].label, QStringLiteral("Q1"));
    EXPECT_EQ(a.revenue.byMonth[1].label, QString());
    EXPECT_EQ(a.revenue.byMonth[2].label, QStringLiteral("Mar 2024"));
    EXPECT_TRUE(AnalyticsReports::fromJson(parse(R"({"jobs_by_stage": [1]})")).jobsByStage.empty());

    EXPECT_EQ(readError<AnalyticsReports>(R"({"jobs_by_stage": {"a": "4"}})"),
              "jobs_by_stage.a: expected a number, found text");
    EXPECT_EQ(readError<AnalyticsReports>(R"({"paid_by_customer": [{"last_paid_at": 5}]})"),
              "paid_by_customer[0].last_paid_at: expected text, found an integer");
    EXPECT_EQ(readError<AnalyticsReports>(R"({"period": {"start": "2024-01-01"}})"),
              "period.end: a value is required");
    EXPECT_EQ(readError<AnalyticsReports>(R"({"revenue": {"by_month": [{"month": "March"}]}})"),
              "revenue.by_month[0].month: expected a year and month (yyyy-MM), found March");
}

TEST(SalesTaxReport, TotalsRatesAndCustomers) {
    const auto empty = SalesTaxReport::fromJson(Json::object());
    EXPECT_EQ(empty.summary.orders, 0);
    EXPECT_TRUE(empty.byRate.empty() && empty.byCustomer.empty());
    const auto r = SalesTaxReport::fromJson(parse(R"({"by_customer": [{"tax_exempt": true, "orders": 3,
        "tax": 12.5, "name": "  Ann  "}, {"tax_exempt": "true", "orders": 4.6}], "by_rate": [{}]})"));
    EXPECT_TRUE(r.byCustomer[0].taxExempt);
    EXPECT_EQ(r.byCustomer[0].totals.orders, 3);
    EXPECT_EQ(r.byCustomer[0].totals.tax, 12.5);
    EXPECT_EQ(r.byCustomer[0].name, QStringLiteral("Ann"));
    EXPECT_FALSE(r.byCustomer[1].taxExempt);
    EXPECT_FALSE(r.byCustomer[1].name);
    EXPECT_EQ(r.byCustomer[1].totals.orders, 4);
    EXPECT_FALSE(r.byRate[0].rate);
    EXPECT_EQ(readError<SalesTaxReport>(R"({"by_rate": [{"rate": "6.25"}]})"),
              "by_rate[0].rate: expected a number, found text");
    EXPECT_EQ(readError<SalesTaxReport>(R"({"summary": {"total_sales": "100"}})"),
              "summary.total_sales: expected a number, found text");
}

}  // namespace
}  // namespace hm
