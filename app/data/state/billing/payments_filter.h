#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/models/billing/payment.h"

namespace hm {

enum class PaymentsSortBy { paymentDate, createdAt, amount, method };

// The payments list's search, payment-date and amount ranges and sort, applied on the device.
struct PaymentsFilter {
    std::optional<QString> search;
    std::optional<DateTime> dateFrom;
    std::optional<DateTime> dateTo;  // the whole day counts
    std::optional<double> minAmount;
    std::optional<double> maxAmount;
    PaymentsSortBy sortBy = PaymentsSortBy::paymentDate;
    bool sortAscending = false;

    struct Changes {
        std::optional<QString> search;
        std::optional<DateTime> dateFrom;
        std::optional<DateTime> dateTo;
        std::optional<double> minAmount;
        std::optional<double> maxAmount;
        std::optional<PaymentsSortBy> sortBy;
        std::optional<bool> sortAscending;
        bool clearSearch = false;
        bool clearDateFrom = false;
        bool clearDateTo = false;
        bool clearMinAmount = false;
        bool clearMaxAmount = false;
    };
    PaymentsFilter copyWith(const Changes& changes) const;

    bool hasFilters() const;
    // The search also reads the amount with two decimals, so "50.00" finds 50 and 150.
    QList<Payment> apply(const QList<Payment>& payments) const;

    bool operator==(const PaymentsFilter&) const = default;
};

}  // namespace hm
