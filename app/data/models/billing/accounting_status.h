#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// Whether the company's built-in ledger is on and how far its chart of accounts is set up. Dates and
// times of these records stay texts as the backend sends them.
struct AccountingStatus {
    bool enabled = false;
    std::optional<QString> startDate;
    qint64 accountCount = 0;
    qint64 mappedSlots = 0;
    qint64 requiredSlots = 0;

    static AccountingStatus fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const AccountingStatus&) const = default;
};

// One closing of the books, possibly reopened later with a reason.
struct PeriodClosure {
    QString id;
    QString closedThrough;
    std::optional<QString> note;
    std::optional<QString> closedAt;
    std::optional<QString> reopenedAt;
    std::optional<QString> reopenReason;
    std::optional<JsonValue> closedBy;  // the user object, whose "name" the screens show
    std::optional<JsonValue> reopenedBy;

    static PeriodClosure fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PeriodClosure&) const = default;
};

struct PeriodStatus {
    std::optional<QString> closedThrough;
    std::vector<PeriodClosure> closures;

    static PeriodStatus fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PeriodStatus&) const = default;
};

// One account of the chart of accounts.
struct LedgerAccount {
    QString id;
    QString code;
    QString name;
    QString type;  // "asset", "liability", "equity", "income"...
    QString subtype;
    std::optional<QString> description;
    bool isActive = true;
    bool isSystem = false;
    bool suggested = false;  // proposed by the backend for a statement line

    static LedgerAccount fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const LedgerAccount&) const = default;
};

}  // namespace hm
