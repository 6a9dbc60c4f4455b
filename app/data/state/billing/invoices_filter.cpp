#include "data/state/billing/invoices_filter.h"

#include <algorithm>

#include "data/state/billing/list_filter_fields.h"

namespace hm {

namespace {

using namespace billing_filters;

bool invoiceMatchesSearch(const Invoice& invoice, const QString& term) {
    return invoice.invoiceNumber.toLower().contains(term) || lowerContains(invoice.clientName, term) ||
           lowerContains(invoice.accountName, term) || lowerContains(invoice.clientEmail, term) ||
           lowerContains(invoice.projectName, term) || lowerContains(invoice.notes, term);
}

template <class T>
int compareInvoiceKeys(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareInvoices(const Invoice& a, const Invoice& b, InvoicesSortBy sortBy) {
    switch (sortBy) {
        case InvoicesSortBy::createdAt:
            return compareInvoiceKeys(a.createdAt.microsecondsSinceEpoch(),
                                      b.createdAt.microsecondsSinceEpoch());
        case InvoicesSortBy::issueDate:
            return compareInvoiceKeys(a.issueDate.microsecondsSinceEpoch(),
                                      b.issueDate.microsecondsSinceEpoch());
        case InvoicesSortBy::dueDate:
            return compareInvoiceKeys(a.dueDate.microsecondsSinceEpoch(), b.dueDate.microsecondsSinceEpoch());
        case InvoicesSortBy::amount:
            return compareInvoiceKeys(a.total, b.total);
        case InvoicesSortBy::client:
            // By character codes, so "Zeta" sorts before "alpha".
            return QString::compare(a.clientName.value_or(QString()), b.clientName.value_or(QString()),
                                    Qt::CaseSensitive);
    }
    return 0;
}

}  // namespace

InvoicesFilter InvoicesFilter::copyWith(const Changes& changes) const {
    InvoicesFilter next = *this;
    changeField(next.search, changes.search, changes.clearSearch);
    changeField(next.dateFrom, changes.dateFrom, changes.clearDateFrom);
    changeField(next.dateTo, changes.dateTo, changes.clearDateTo);
    changeField(next.minAmount, changes.minAmount, changes.clearMinAmount);
    changeField(next.maxAmount, changes.maxAmount, changes.clearMaxAmount);
    changeField(next.salesperson, changes.salesperson, changes.clearSalesperson);
    if (changes.sortBy) next.sortBy = *changes.sortBy;
    if (changes.sortAscending) next.sortAscending = *changes.sortAscending;
    return next;
}

bool InvoicesFilter::hasFilters() const {
    return (search && !search->isEmpty()) || dateFrom || dateTo || minAmount || maxAmount || salesperson;
}

QList<Invoice> InvoicesFilter::apply(const QList<Invoice>& invoices) const {
    const QString term = search ? search->toLower() : QString();
    const std::optional<qint64> lastKept =
        dateTo ? std::optional<qint64>(lastSecondOfLocalDay(*dateTo)) : std::nullopt;
    QList<Invoice> kept;
    for (const Invoice& invoice : invoices) {
        if (!term.isEmpty() && !invoiceMatchesSearch(invoice, term)) continue;
        const qint64 issued = invoice.issueDate.microsecondsSinceEpoch();
        if (dateFrom && issued < dateFrom->microsecondsSinceEpoch()) continue;
        if (lastKept && issued > *lastKept) continue;
        if (salesperson && invoice.salespersonName != salesperson) continue;
        if (!withinAmountBounds(invoice.total, minAmount, maxAmount)) continue;
        kept.append(invoice);
    }
    std::stable_sort(kept.begin(), kept.end(), [this](const Invoice& a, const Invoice& b) {
        const int order = compareInvoices(a, b, sortBy);
        return sortAscending ? order < 0 : order > 0;
    });
    return kept;
}

}  // namespace hm
