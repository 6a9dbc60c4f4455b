#include "data/models/billing/bank_account.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

BankAccount BankAccount::fromJson(const Json& json) {
    const JsonReader r(json);
    BankAccount a;
    a.id = r.text("id");
    // Checked like the kept keys although the record holds nothing of them.
    r.expectRequired("company_id", JsonReader::Kind::text);
    a.name = r.text("name");
    a.bankName = r.optText("bank_name");
    a.accountNumberLast4 = r.optText("account_number_last4");
    a.accountType = r.textOr("account_type", QStringLiteral("checking"));
    a.currency = r.textOr("currency", QStringLiteral("USD"));
    a.currentBalance = r.realOrZero("current_balance");
    a.isActive = r.flag("is_active", true);
    a.createdAt = r.optDate("created_at");
    r.expect("updated_at", JsonReader::Kind::isoDate);
    r.expect("last_reconciled_at", JsonReader::Kind::text);
    a.lastReconciledDate = r.optText("last_reconciled_date");
    return a;
}

Json BankAccount::toJson() const {
    return JsonWriter()
        .put("name", name)
        .put("bank_name", bankName)
        .put("account_number_last4", accountNumberLast4)
        .put("account_type", accountType)
        .put("currency", currency)
        .put("current_balance", currentBalance)
        .put("is_active", isActive)
        .take();
}

QString BankAccount::displayName() const {
    if (!accountNumberLast4) return name;
    return name + QStringLiteral(" (\u2022\u2022") + *accountNumberLast4 + QLatin1Char(')');
}

}  // namespace hm
