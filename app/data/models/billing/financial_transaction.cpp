#include "data/models/billing/financial_transaction.h"

#include <QDate>
#include <QDebug>
#include <QHash>

#include "core/time/clock.h"
#include "data/json/json_reader.h"

namespace hm {

FinancialCategory FinancialCategory::fromJson(const Json& json) {
    const JsonReader r(json);
    FinancialCategory c;
    c.id = r.text("id");
    c.companyId = r.text("company_id");
    c.name = r.text("name");
    c.type = r.text("type");
    c.color = r.optText("color");
    c.icon = r.optText("icon");
    c.sortOrder = r.safeInt("sort_order");
    c.isActive = r.optFlag("is_active");
    c.isSystem = r.flag("is_system", false);
    c.transactionsCount = r.safeInt("transactions_count");
    return c;
}

FinancialTransaction FinancialTransaction::fromJson(const Json& json) {
    const JsonReader r(json);
    FinancialTransaction t;
    t.id = r.text("id");
    t.companyId = r.text("company_id");
    t.categoryId = r.optText("category_id");
    t.type = r.text("type");
    t.status = r.textOr("status", QStringLiteral("pending"));
    t.amount = r.realOrZero("amount");
    t.paidAmount = r.realOrZero("paid_amount");
    t.currency = r.textOr("currency", QStringLiteral("USD"));
    t.dueDate = r.date("due_date");
    t.paidAt = r.optDate("paid_at");
    t.issueDate = r.optDate("issue_date");
    t.description = r.text("description");
    t.notes = r.optText("notes");
    t.transactionableType = r.optText("transactionable_type");
    t.transactionableId = r.optText("transactionable_id");
    t.projectId = r.optText("project_id");
    t.clientId = r.optText("client_id");
    t.supplierId = r.optText("supplier_id");
    t.parentId = r.optText("parent_id");
    t.installmentNumber = r.safeInt("installment_number");
    t.totalInstallments = r.safeInt("total_installments");
    t.isRecurring = r.flag("is_recurring", false);
    t.recurrenceInterval = r.optText("recurrence_interval");
    t.recurrenceEndDate = r.optDate("recurrence_end_date");
    t.nextRecurrenceDate = r.optDate("next_recurrence_date");
    t.recurrenceParentId = r.optText("recurrence_parent_id");
    t.paymentMethod = r.optText("payment_method");
    t.referenceNumber = r.optText("reference_number");
    t.createdBy = r.optId("created_by");
    t.createdAt = r.optDate("created_at");
    t.updatedAt = r.optDate("updated_at");
    t.category = r.optRecord<FinancialCategory>("category");
    t.project = r.optObject("project");
    t.client = r.optObject("client");
    t.supplier = r.optObject("supplier");
    t.installments = r.optListOf<FinancialTransaction>("installments");
    t.createdByUser = r.optObject("created_by_user");
    t.attachments = r.objectList("attachments");
    t.quickbooksBillId = r.optText("quickbooks_bill_id");
    t.quickbooksSyncStatus = r.optText("quickbooks_sync_status");
    t.quickbooksLastSyncedAt = r.optDate("quickbooks_last_synced_at");
    return t;
}

double FinancialTransaction::balanceDue() const {
    const double rest = amount - paidAmount;
    return rest < 0 ? 0 : rest;
}

bool FinancialTransaction::isOverdue() const {
    const QDate dueDay(dueDate.year(), dueDate.month(), dueDate.day());
    if (!(dueDay < Clock::instance().now().toLocalTime().date())) return false;
    return status == QLatin1String("pending") || status == QLatin1String("partial");
}

FinancialSummary FinancialSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.realOrZero("pending_total"), r.realOrZero("paid_this_month"),
            r.safeInt("overdue_count").value_or(0), r.realOrZero("overdue_amount"),
            r.realOrNull("monthly_total")};
}

FinancialCash FinancialCash::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.realOrZero("in_bank"), r.realOrZero("card_owed"), r.lenientDate("as_of")};
}

FinancialLedgerDashboard FinancialLedgerDashboard::fromJson(const Json& json) {
    const JsonReader r(json);
    FinancialLedgerDashboard d;
    d.payable = r.record<FinancialSummary>("payable");
    d.receivable = r.record<FinancialSummary>("receivable");
    d.upcoming7Days = r.safeInt("upcoming_7_days");
    r.expect("category_breakdown", JsonReader::Kind::array);
    d.categoryBreakdown = r.optAny("category_breakdown").value_or(JsonValue(Json::array()));
    if (auto cash = r.objectIfObject("cash")) d.cash = FinancialCash::fromJson(cash->get());
    return d;
}

size_t qHash(const TransactionListQuery& q, size_t seed) {
    const auto part = [](const std::optional<QString>& v) { return v.value_or(QStringLiteral("\x1f")); };
    return qHashMulti(seed, part(q.categoryId), part(q.clientId), part(q.dueFrom), part(q.dueTo), q.page,
                      q.perPage, part(q.projectId), part(q.search), q.sortBy, q.sortDir, part(q.status),
                      part(q.type));
}

QDebug operator<<(QDebug debug, const TransactionListQuery& q) {
    QDebugStateSaver saver(debug);
    const auto part = [](const std::optional<QString>& v) { return v.value_or(QStringLiteral("-")); };
    debug.nospace().noquote() << "type: " << part(q.type) << ", status: " << part(q.status)
                              << ", category: " << part(q.categoryId) << ", client: " << part(q.clientId)
                              << ", project: " << part(q.projectId) << ", due: " << part(q.dueFrom) << ".."
                              << part(q.dueTo) << ", search: " << part(q.search) << ", sort: " << q.sortBy
                              << ' ' << q.sortDir << ", page: " << q.page << '/' << q.perPage;
    return debug;
}

}  // namespace hm
