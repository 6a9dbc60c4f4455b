#include "presentation/routing/charge_request_rule.h"

#include <cmath>

#include "presentation/routing/in_app_values.h"

namespace hm {

std::optional<double> ChargeRequestRule::positiveAmount(const QString& text) {
    bool ok = false;
    const double amount = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(amount) || !(amount > 0)) return std::nullopt;
    return amount;
}

QString ChargeRequestRule::value(const router::RouterState& state, const QString& key) {
    const auto* values = state.extraAs<InAppValues>();
    return values ? values->values.value(key) : QString();
}

std::optional<QString> ChargeRequestRule::redirect(const router::RouterState& state) {
    const QString payments = QStringLiteral("/payments");
    if (!positiveAmount(value(state, QStringLiteral("amount")))) return payments;
    if (value(state, QStringLiteral("clientId")).isEmpty()) return payments;
    if (value(state, QStringLiteral("projectId")).isEmpty()) return payments;
    return std::nullopt;
}

}  // namespace hm
