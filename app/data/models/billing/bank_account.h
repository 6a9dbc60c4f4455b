#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// A bank account as the reconciliation area shows it, with its balance and last reconciliation.
struct BankAccount {
    QString id;
    QString name;
    std::optional<QString> bankName;
    std::optional<QString> accountNumberLast4;
    QString accountType = QStringLiteral("checking");
    QString currency = QStringLiteral("USD");
    double currentBalance = 0;
    bool isActive = true;
    std::optional<DateTime> createdAt;
    std::optional<QString> lastReconciledDate;

    static BankAccount fromJson(const Json& json);
    // The body of creating or updating an account: no id, no dates.
    Json toJson() const;

    // "Operating (••1234)", or the name alone without the last digits.
    QString displayName() const;
};

}  // namespace hm
