#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// The reviewing company as a review embeds it.
struct ReviewCompany {
    QString id;
    QString name;
    std::optional<QString> tradeName;
    std::optional<QString> logo;

    static ReviewCompany fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ReviewCompany&) const = default;
};

// One company's rating of another company.
struct Review {
    QString id;
    QString reviewerCompanyId;
    QString reviewedCompanyId;
    std::optional<QString> pieceId;
    qint64 rating = 0;
    std::optional<QString> comment;
    bool isApproved = false;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<ReviewCompany> reviewer;

    static Review fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Review&) const = default;
};

}  // namespace hm
