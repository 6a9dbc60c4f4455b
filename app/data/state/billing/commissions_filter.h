#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/models/billing/commission_payable.h"

namespace hm {

// The commission report's search and creation-date and amount ranges; the payables keep their order.
struct CommissionsFilter {
    std::optional<QString> search;
    std::optional<DateTime> dateFrom;
    std::optional<DateTime> dateTo;  // the whole day counts
    std::optional<double> minAmount;
    std::optional<double> maxAmount;

    struct Changes {
        std::optional<QString> search;
        std::optional<DateTime> dateFrom;
        std::optional<DateTime> dateTo;
        std::optional<double> minAmount;
        std::optional<double> maxAmount;
        bool clearSearch = false;
        bool clearDateFrom = false;
        bool clearDateTo = false;
        bool clearMinAmount = false;
        bool clearMaxAmount = false;
    };
    CommissionsFilter copyWith(const Changes& changes) const;

    bool hasFilters() const;
    // A payable without a creation time is dropped whenever either date is set.
    QList<CommissionPayable> apply(const QList<CommissionPayable>& payables) const;

    bool operator==(const CommissionsFilter&) const = default;
};

}  // namespace hm
