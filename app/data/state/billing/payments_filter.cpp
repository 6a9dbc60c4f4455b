#include "data/state/billing/payments_filter.h"

#include <algorithm>

#include "core/utils/decimal_rounding.h"
#include "data/state/billing/list_filter_fields.h"

namespace hm {

namespace {

using namespace billing_filters;

bool paymentMatchesSearch(const Payment& payment, const QString& term) {
    return payment.paymentMethod.toLower().contains(term) || lowerContains(payment.referenceNumber, term) ||
           lowerContains(payment.transactionId, term) || lowerContains(payment.notes, term) ||
           fixedDecimalText(payment.amount, 2).contains(term);
}

template <class T>
int comparePaymentKeys(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

int comparePayments(const Payment& a, const Payment& b, PaymentsSortBy sortBy) {
    switch (sortBy) {
        case PaymentsSortBy::paymentDate:
            return comparePaymentKeys(a.paymentDate.microsecondsSinceEpoch(),
                                      b.paymentDate.microsecondsSinceEpoch());
        case PaymentsSortBy::createdAt:
            return comparePaymentKeys(a.createdAt.microsecondsSinceEpoch(),
                                      b.createdAt.microsecondsSinceEpoch());
        case PaymentsSortBy::amount:
            return comparePaymentKeys(a.amount, b.amount);
        case PaymentsSortBy::method:
            return QString::compare(a.paymentMethod, b.paymentMethod, Qt::CaseSensitive);
    }
    return 0;
}

}  // namespace

PaymentsFilter PaymentsFilter::copyWith(const Changes& changes) const {
    PaymentsFilter next = *this;
    changeField(next.search, changes.search, changes.clearSearch);
    changeField(next.dateFrom, changes.dateFrom, changes.clearDateFrom);
    changeField(next.dateTo, changes.dateTo, changes.clearDateTo);
    changeField(next.minAmount, changes.minAmount, changes.clearMinAmount);
    changeField(next.maxAmount, changes.maxAmount, changes.clearMaxAmount);
    if (changes.sortBy) next.sortBy = *changes.sortBy;
    if (changes.sortAscending) next.sortAscending = *changes.sortAscending;
    return next;
}

bool PaymentsFilter::hasFilters() const {
    return (search && !search->isEmpty()) || dateFrom || dateTo || minAmount || maxAmount;
}

QList<Payment> PaymentsFilter::apply(const QList<Payment>& payments) const {
    const QString term = search ? search->toLower() : QString();
    const std::optional<qint64> lastKept =
        dateTo ? std::optional<qint64>(lastSecondOfLocalDay(*dateTo)) : std::nullopt;
    QList<Payment> kept;
    for (const Payment& payment : payments) {
        if (!term.isEmpty() && !paymentMatchesSearch(payment, term)) continue;
        const qint64 paid = payment.paymentDate.microsecondsSinceEpoch();
        if (dateFrom && paid < dateFrom->microsecondsSinceEpoch()) continue;
        if (lastKept && paid > *lastKept) continue;
        if (!withinAmountBounds(payment.amount, minAmount, maxAmount)) continue;
        kept.append(payment);
    }
    std::stable_sort(kept.begin(), kept.end(), [this](const Payment& a, const Payment& b) {
        const int order = comparePayments(a, b, sortBy);
        return sortAscending ? order < 0 : order > 0;
    });
    return kept;
}

}  // namespace hm
