#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"

namespace hm {

// The open amount by age; amounts are the backend's decimal texts, "0.00" when left out.
struct AgingBuckets {
    QString current = QStringLiteral("0.00");
    QString days1to30 = QStringLiteral("0.00");   // "1_30"
    QString days31to60 = QStringLiteral("0.00");  // "31_60"
    QString days61to90 = QStringLiteral("0.00");  // "61_90"
    QString over90 = QStringLiteral("0.00");      // "over_90"

    static AgingBuckets fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const AgingBuckets&) const = default;
};

// One open invoice or bill.
struct AgingItem {
    QString id;
    std::optional<QString> reference;
    std::optional<QString> partyId;
    std::optional<QString> dueDate;
    QString balance = QStringLiteral("0.00");
    qint64 daysLate = 0;
    QString bucket = QStringLiteral("current");

    static AgingItem fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const AgingItem&) const = default;
};

// Receivables or payables aging as of one day.
struct AgingReport {
    std::optional<QString> asOf;
    AgingBuckets buckets;
    QString total = QStringLiteral("0.00");
    std::vector<AgingItem> items;

    static AgingReport fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const AgingReport&) const = default;
};

}  // namespace hm
