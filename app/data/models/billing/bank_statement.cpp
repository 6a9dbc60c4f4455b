#include "data/models/billing/bank_statement.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

CompanyBankAccount CompanyBankAccount::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),
            r.text("name"),
            r.optText("bank_name"),
            r.optText("account_number_last4"),
            r.textOr("account_type", QStringLiteral("checking")),
            r.optText("ledger_account_id"),
            r.flag("is_active", true)};
}

Json CompanyBankAccount::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("bank_name", bankName)
        .put("account_number_last4", last4)
        .put("account_type", accountType)
        .put("ledger_account_id", ledgerAccountId)
        .put("is_active", isActive)
        .take();
}

BankStatementLine BankStatementLine::fromJson(const Json& json) {
    const JsonReader r(json);
    BankStatementLine l;
    l.id = r.text("id");
    l.bankAccountId = r.text("bank_account_id");
    l.postedAt = r.text("posted_at");
    l.amount = r.text("amount");
    l.description = r.text("description");
    l.memo = r.optText("memo");
    l.checkNumber = r.optText("check_number");
    l.status = r.textOr("status", QStringLiteral("unmatched"));
    l.matchedType = r.optText("matched_type");
    l.matchedId = r.optText("matched_id");
    l.journalEntryId = r.optText("journal_entry_id");
    return l;
}

Json BankStatementLine::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("bank_account_id", bankAccountId)
        .put("posted_at", postedAt)
        .put("amount", amount)
        .put("description", description)
        .put("memo", memo)
        .put("check_number", checkNumber)
        .put("status", status)
        .put("matched_type", matchedType)
        .put("matched_id", matchedId)
        .put("journal_entry_id", journalEntryId)
        .take();
}

StatementImportResult StatementImportResult::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("batch_id"), r.truncIntOr("imported", 0), r.truncIntOr("duplicates", 0),
            r.truncIntOr("matched", 0)};
}

Json StatementImportResult::toJson() const {
    return JsonWriter()
        .put("batch_id", batchId)
        .put("imported", imported)
        .put("duplicates", duplicates)
        .put("matched", matched)
        .take();
}

StatementSummary StatementSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncIntOr("unmatched", 0), r.truncIntOr("matched", 0), r.truncIntOr("posted", 0),
            r.truncIntOr("ignored", 0)};
}

Json StatementSummary::toJson() const {
    return JsonWriter()
        .put("unmatched", unmatched)
        .put("matched", matched)
        .put("posted", posted)
        .put("ignored", ignored)
        .take();
}

}  // namespace hm
