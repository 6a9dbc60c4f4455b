#include "presentation/common/payments/card_fee_default.h"

#include <QList>
#include <cmath>

#include "core/utils/number_text.h"

namespace hm {

QString CardFeeDefault::rateText(double rate) {
    if (std::isfinite(rate) && rate == std::trunc(rate)) return QString::number(static_cast<qint64>(rate));
    return numberText(rate);
}

std::optional<CardFeeSource> cardFeeSource(const std::optional<CardFeeDefault>& companyDefault,
                                           const QList<std::optional<bool>>& overrides) {
    if (!companyDefault) return std::nullopt;
    for (const std::optional<bool>& override : overrides) {
        if (override) return *override ? std::optional(CardFeeSource::recordOverride) : std::nullopt;
    }
    return companyDefault->enabled ? std::optional(CardFeeSource::companyDefault) : std::nullopt;
}

}  // namespace hm
