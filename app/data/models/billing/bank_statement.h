#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// The bank statement side of the ledger. Amounts are the backend's decimal texts.

// A bank account of the company as the ledger sees it.
struct CompanyBankAccount {
    QString id;
    QString name;
    std::optional<QString> bankName;
    std::optional<QString> last4;                      // "account_number_last4"
    QString accountType = QStringLiteral("checking");  // "checking", "savings", "credit_card"
    std::optional<QString> ledgerAccountId;
    bool isActive = true;

    static CompanyBankAccount fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CompanyBankAccount&) const = default;
};

// One transaction of an imported statement; `amount` is signed (negative for money out).
struct BankStatementLine {
    QString id;
    QString bankAccountId;
    QString postedAt;  // the bank's posting date as sent
    QString amount;
    QString description;
    std::optional<QString> memo;
    std::optional<QString> checkNumber;
    QString status = QStringLiteral("unmatched");  // "unmatched", "matched", "posted" or "ignored"
    std::optional<QString> matchedType;
    std::optional<QString> matchedId;
    std::optional<QString> journalEntryId;

    static BankStatementLine fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const BankStatementLine&) const = default;
};

struct StatementImportResult {
    QString batchId;
    qint64 imported = 0;
    qint64 duplicates = 0;
    qint64 matched = 0;

    static StatementImportResult fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const StatementImportResult&) const = default;
};

// How many statement lines are in each status.
struct StatementSummary {
    qint64 unmatched = 0;
    qint64 matched = 0;
    qint64 posted = 0;
    qint64 ignored = 0;

    static StatementSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const StatementSummary&) const = default;
};

}  // namespace hm
