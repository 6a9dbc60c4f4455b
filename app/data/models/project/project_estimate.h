#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// A job's price estimate as the accounting side keeps it. Never fails to read an object.
struct ProjectEstimate {
    QString id;
    QString projectId;
    std::optional<QString> number;
    QString status = QStringLiteral("draft");  // "draft", "sent", "accepted", "converted"
    QString currency = QStringLiteral("USD");  // ISO 4217
    double subtotal = 0;
    double tax = 0;
    double total = 0;
    std::vector<JsonValue> lineItems;
    std::optional<QString> notes;
    std::optional<DateTime> validUntil;
    std::optional<DateTime> sentAt;
    std::optional<DateTime> acceptedAt;
    std::optional<QString> quickbooksEstimateId;
    std::optional<DateTime> createdAt;

    static ProjectEstimate fromJson(const Json& json);
};

}  // namespace hm
