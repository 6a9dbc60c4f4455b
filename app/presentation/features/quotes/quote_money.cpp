#include "presentation/features/quotes/quote_money.h"

#include <algorithm>

#include "core/utils/decimal_rounding.h"

namespace hm {

double quoteLineNet(double qty, double unitPrice, const QString& discountType, double discountValue) {
    const double base = qty * unitPrice;
    if (discountType == u"percentage") return base * (1 - std::clamp(discountValue, 0.0, 100.0) / 100);
    if (discountType == u"fixed") return std::max(0.0, base - discountValue);
    return base;
}

double quoteGeneralDiscount(const QString& discountType, double value, double discountableSubtotal) {
    if (discountType == u"percentage") return discountableSubtotal * std::clamp(value, 0.0, 100.0) / 100;
    if (discountType == u"fixed") {
        // A negative base (negative prices) leaves no room for a discount at all.
        return std::clamp(value, 0.0, std::max(0.0, discountableSubtotal));
    }
    return 0;
}

double quoteRoundedTotal(double subtotalAfterDiscounts, double tax) {
    return roundHalfAwayFromZero(
        roundHalfAwayFromZero(subtotalAfterDiscounts, 2) + roundHalfAwayFromZero(tax, 2), 2);
}

QDateTime quoteInstallmentDueDate(const QDateTime& first, const QString& frequency, int index) {
    if (frequency == u"weekly") return first.addSecs(qint64(7) * 86400 * index);
    if (frequency == u"biweekly") return first.addSecs(qint64(14) * 86400 * index);
    const QDate start = first.date();
    const QDate monthStart = QDate(start.year(), start.month(), 1).addMonths(index);
    const int day = std::min(start.day(), monthStart.daysInMonth());
    return QDateTime(QDate(monthStart.year(), monthStart.month(), day), QTime(0, 0));
}

}  // namespace hm
