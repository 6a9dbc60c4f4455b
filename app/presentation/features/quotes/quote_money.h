#pragma once

#include <QDateTime>
#include <QString>

namespace hm {

// The money rules of a quote's lines and totals. The editor shows and saves figures from these functions,
// and the quote page's versions table and discount dialog use the same line net.

// A line's amount after its own discount: "percentage" takes d % off (d kept within 0 to 100), "fixed"
// takes d off but never below 0, anything else leaves qty x price.
double quoteLineNet(double qty, double unitPrice, const QString& discountType, double discountValue);

// The general discount on the discountable subtotal: a percentage within 0 to 100 % of it, a fixed amount
// within 0 and the subtotal; 0 for "none" or any other type.
double quoteGeneralDiscount(const QString& discountType, double value, double discountableSubtotal);

// The quote total: the discounted subtotal and the tax each to cents, and their sum to cents (ties away
// from zero).
double quoteRoundedTotal(double subtotalAfterDiscounts, double tax);

// The due date of instalment `index` (0 for the first): weekly and biweekly step 7 or 14 days keeping the
// time of day; monthly keeps the first date's day, moved back to the month's last day in shorter months
// (31 January, then 28 or 29 February, then 31 March).
QDateTime quoteInstallmentDueDate(const QDateTime& first, const QString& frequency, int index);

}  // namespace hm
