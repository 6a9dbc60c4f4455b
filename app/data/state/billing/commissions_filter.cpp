#include "data/state/billing/commissions_filter.h"

#include "core/utils/decimal_rounding.h"
#include "data/state/billing/list_filter_fields.h"

namespace hm {

CommissionsFilter CommissionsFilter::copyWith(const Changes& changes) const {
    using billing_filters::changeField;
    CommissionsFilter next = *this;
    changeField(next.search, changes.search, changes.clearSearch);
    changeField(next.dateFrom, changes.dateFrom, changes.clearDateFrom);
    changeField(next.dateTo, changes.dateTo, changes.clearDateTo);
    changeField(next.minAmount, changes.minAmount, changes.clearMinAmount);
    changeField(next.maxAmount, changes.maxAmount, changes.clearMaxAmount);
    return next;
}

bool CommissionsFilter::hasFilters() const {
    return (search && !search->isEmpty()) || dateFrom || dateTo || minAmount || maxAmount;
}

QList<CommissionPayable> CommissionsFilter::apply(const QList<CommissionPayable>& payables) const {
    using namespace billing_filters;
    const QString term = search ? search->toLower() : QString();
    const std::optional<qint64> lastKept =
        dateTo ? std::optional<qint64>(lastSecondOfLocalDay(*dateTo)) : std::nullopt;
    QList<CommissionPayable> kept;
    for (const CommissionPayable& payable : payables) {
        if (!term.isEmpty() && !payable.recipientName.toLower().contains(term) &&
            !lowerContains(payable.notes, term) &&
            !fixedDecimalText(payable.commissionAmount, 2).contains(term))
            continue;
        if (dateFrom || dateTo) {
            if (!payable.createdAt) continue;
            const qint64 created = payable.createdAt->microsecondsSinceEpoch();
            if (dateFrom && created < dateFrom->microsecondsSinceEpoch()) continue;
            if (lastKept && created > *lastKept) continue;
        }
        if (!withinAmountBounds(payable.commissionAmount, minAmount, maxAmount)) continue;
        kept.append(payable);
    }
    return kept;
}

}  // namespace hm
