#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/models/quotes/quote.h"

namespace hm {

enum class QuotesSortBy { createdAt, validUntil, total, client };

// The quotes list's filter and sort. The status goes to the backend; everything else is applied to the
// fetched list on the client.
struct QuotesFilter {
    std::optional<QString> status;
    std::optional<DateTime> dateFrom;
    std::optional<DateTime> dateTo;
    std::optional<bool> hasOrders;
    std::optional<QString> search;
    std::optional<double> minAmount;
    std::optional<double> maxAmount;
    std::optional<bool> expiringOnly;
    QuotesSortBy sortBy = QuotesSortBy::createdAt;
    bool sortAscending = false;

    // A set clear flag empties its field; otherwise a given value replaces the field and an absent one keeps
    // it.
    struct Changes {
        std::optional<QString> status;
        std::optional<DateTime> dateFrom;
        std::optional<DateTime> dateTo;
        std::optional<bool> hasOrders;
        std::optional<QString> search;
        std::optional<double> minAmount;
        std::optional<double> maxAmount;
        std::optional<bool> expiringOnly;
        std::optional<QuotesSortBy> sortBy;
        std::optional<bool> sortAscending;
        bool clearStatus = false;
        bool clearDateFrom = false;
        bool clearDateTo = false;
        bool clearHasOrders = false;
        bool clearSearch = false;
        bool clearMinAmount = false;
        bool clearMaxAmount = false;
        bool clearExpiringOnly = false;
    };
    QuotesFilter copyWith(const Changes& changes) const;

    // The sort never counts.
    bool hasFilters() const;
};

// Keeps the quotes that pass every set filter (creation day range, orders, search, amount range, expiring),
// then sorts them by the filter's key and direction.
QList<Quote> applyQuoteClientFilters(const QList<Quote>& quotes, const QuotesFilter& filter);

}  // namespace hm
