#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// One of a company's sales tax rates; `taxPercentage` is a percentage (8.25 means 8.25 %).
struct TaxRate {
    QString id;
    QString companyId;
    QString name;
    qint64 sequence = 0;
    double taxPercentage = 0;
    std::optional<QString> state;
    std::optional<QString> description;
    bool isActive = true;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static TaxRate fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TaxRate&) const = default;

    // "8.25%"
    QString formattedTax() const;
};

// A percentage with at most four decimals and no trailing zero or point: 8.25, 7, 7.1235.
QString formatTaxPercent(double percent);

}  // namespace hm
