#include "data/models/quotes/instalment_split.h"

#include "core/utils/decimal_rounding.h"

namespace hm {

double moneyToCents(double amount) {
    return roundHalfAwayFromZero(amount * 100, 0) / 100;
}

std::vector<double> splitToCents(double base, long long count) {
    if (count < 1) return {};
    const double share = (base / static_cast<double>(count)) * 100;
    const double part = roundHalfAwayFromZero(share, 0) / 100;
    std::vector<double> parts(static_cast<size_t>(count - 1), part);
    parts.push_back(moneyToCents(base - part * static_cast<double>(count - 1)));
    return parts;
}

}  // namespace hm
