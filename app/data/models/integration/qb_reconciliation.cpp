#include "data/models/integration/qb_reconciliation.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

namespace {

// A present amount that is no number is 0, not absent: the backend did send a value.
std::optional<double> presentAmount(const JsonReader& r, std::string_view key) {
    if (!r.has(key)) return std::nullopt;
    return r.realOrZero(key);
}

}  // namespace

QbReconciliationCounts QbReconciliationCounts::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncIntOr("in_sync", 0), r.truncIntOr("warning", 0), r.truncIntOr("error", 0)};
}

Json QbReconciliationCounts::toJson() const {
    return JsonWriter().put("in_sync", inSync).put("warning", warning).put("error", error).take();
}

QbReconciliationRow QbReconciliationRow::fromJson(const Json& json) {
    const JsonReader r(json);
    QbReconciliationRow row;
    row.entity = r.text("entity");
    row.localId = r.id("local_id");
    row.localNumber = r.textOr("local_number", QString());
    row.localAmount = r.realOrZero("local_amount");
    row.localBalance = presentAmount(r, "local_balance");
    row.quickbooksId = r.optId("quickbooks_id");
    row.quickbooksDocNumber = r.optText("quickbooks_doc_number");
    row.quickbooksAmount = presentAmount(r, "quickbooks_amount");
    row.quickbooksBalance = presentAmount(r, "quickbooks_balance");
    row.status = r.textOr("status", row.status);
    row.severity = r.textOr("severity", row.severity);
    row.direction = r.textOr("direction", row.direction);
    row.detail = r.optObject("detail");
    return row;
}

Json QbReconciliationRow::toJson() const {
    return JsonWriter()
        .put("entity", entity)
        .put("local_id", localId)
        .put("local_number", localNumber)
        .put("local_amount", localAmount)
        .put("local_balance", localBalance)
        .put("quickbooks_id", quickbooksId)
        .put("quickbooks_doc_number", quickbooksDocNumber)
        .put("quickbooks_amount", quickbooksAmount)
        .put("quickbooks_balance", quickbooksBalance)
        .put("status", status)
        .put("severity", severity)
        .put("direction", direction)
        .put("detail", detail)
        .take();
}

QbOnlyRow QbOnlyRow::fromJson(const Json& json) {
    const JsonReader r(json);
    QbOnlyRow row;
    row.qbEntity = r.text("qb_entity");
    row.quickbooksId = r.id("quickbooks_id");
    row.docNumber = r.optText("doc_number");
    row.txnDate = r.optText("txn_date");
    row.amount = r.realOrZero("amount");
    row.balance = presentAmount(r, "balance");
    row.status = r.optText("status");
    row.voided = r.flag("voided", false);
    row.inApp = r.flag("in_app", false);
    row.localEntity = r.optText("local_entity");
    row.localId = r.optId("local_id");
    row.localNumber = r.optText("local_number");
    return row;
}

Json QbOnlyRow::toJson() const {
    return JsonWriter()
        .put("qb_entity", qbEntity)
        .put("quickbooks_id", quickbooksId)
        .put("doc_number", docNumber)
        .put("txn_date", txnDate)
        .put("amount", amount)
        .put("balance", balance)
        .put("status", status)
        .put("voided", voided)
        .put("in_app", inApp)
        .put("local_entity", localEntity)
        .put("local_id", localId)
        .put("local_number", localNumber)
        .take();
}

QbReconciliation QbReconciliation::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.flag("connected", false),
            r.optDate("checked_at"),
            r.flag("quickbooks_unreachable", false),
            r.recordOrEmpty<QbReconciliationCounts>("counts"),
            r.listOf<QbReconciliationRow>("rows"),
            r.listOf<QbOnlyRow>("quickbooks_only")};
}

Json QbReconciliation::toJson() const {
    return JsonWriter()
        .put("connected", connected)
        .put("checked_at", checkedAt)
        .put("quickbooks_unreachable", quickbooksUnreachable)
        .put("counts", counts)
        .put("rows", rows)
        .put("quickbooks_only", quickbooksOnly)
        .take();
}

QbCustomerDocs QbCustomerDocs::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.flag("connected", false), r.flag("client_linked", false),
            r.flag("quickbooks_unreachable", false), r.listOf<QbOnlyRow>("documents")};
}

Json QbCustomerDocs::toJson() const {
    return JsonWriter()
        .put("connected", connected)
        .put("client_linked", clientLinked)
        .put("quickbooks_unreachable", quickbooksUnreachable)
        .put("documents", documents)
        .take();
}

}  // namespace hm
