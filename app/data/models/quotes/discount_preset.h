#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// A reusable discount of the company: a fixed amount or a percentage that users pick instead of typing.
struct DiscountPreset {
    QString id;
    QString companyId;
    QString name;
    QString type = QStringLiteral("fixed");  // "fixed" (an amount) or "percentage"
    double value = 0;
    std::optional<QString> color;
    bool isActive = true;
    qint64 sortOrder = 0;

    static DiscountPreset fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const DiscountPreset&) const = default;

    bool isFixed() const { return type == QLatin1String("fixed"); }
};

}  // namespace hm
