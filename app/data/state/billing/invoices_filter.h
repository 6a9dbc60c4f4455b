#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/models/billing/invoice.h"

namespace hm {

enum class InvoicesSortBy { createdAt, issueDate, dueDate, amount, client };

// The invoice list's search, ranges and sort, applied to the loaded list on the device. The status and the
// backend search travel in the list holder's key instead.
struct InvoicesFilter {
    std::optional<QString> search;
    std::optional<DateTime> dateFrom;
    std::optional<DateTime> dateTo;  // the whole day counts
    std::optional<double> minAmount;
    std::optional<double> maxAmount;
    std::optional<QString> salesperson;
    InvoicesSortBy sortBy = InvoicesSortBy::createdAt;
    bool sortAscending = false;

    struct Changes {
        std::optional<QString> search;
        std::optional<DateTime> dateFrom;
        std::optional<DateTime> dateTo;
        std::optional<double> minAmount;
        std::optional<double> maxAmount;
        std::optional<QString> salesperson;
        std::optional<InvoicesSortBy> sortBy;
        std::optional<bool> sortAscending;
        bool clearSearch = false;
        bool clearDateFrom = false;
        bool clearDateTo = false;
        bool clearMinAmount = false;
        bool clearMaxAmount = false;
        bool clearSalesperson = false;
    };
    InvoicesFilter copyWith(const Changes& changes) const;

    // The sort never counts.
    bool hasFilters() const;
    // Search, issue-date range, salesperson, amount range, then the sort.
    QList<Invoice> apply(const QList<Invoice>& invoices) const;

    bool operator==(const InvoicesFilter&) const = default;
};

}  // namespace hm
