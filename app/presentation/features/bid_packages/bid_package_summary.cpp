#include "presentation/features/bid_packages/bid_package_summary.h"

#include <QStringList>

#include "core/utils/currency_format_context.h"
#include "data/json/json.h"
#include "presentation/common/support/json_map_text.h"
#include "presentation/features/bid_packages/bid_packages_l10n.h"

namespace hm {

std::optional<double> bidAmount(const Json& bid) {
    if (!bid.is_object()) return std::nullopt;
    const auto it = bid.find("amount");
    if (it == bid.end()) return std::nullopt;
    if (it->is_number()) return it->get<double>();
    if (it->is_string()) {
        bool ok = false;
        const double value = QString::fromStdString(it->get<std::string>()).trimmed().toDouble(&ok);
        if (ok) return value;
    }
    return std::nullopt;
}

QString bidPackageSummary(const AppLocalizations& l10n, const Json& package,
                          const CurrencyFormatContext& money) {
    const BidPackagesL10n texts(l10n);
    int all = 0;
    int submitted = 0;
    std::optional<double> lowest;
    if (package.is_object() && package.contains("bids") && package["bids"].is_array()) {
        for (const Json& bid : package["bids"]) {
            ++all;
            if (jsonMapText(bid, "status") != u"submitted") continue;
            ++submitted;
            const double amount = bidAmount(bid).value_or(0.0);
            if (!lowest || amount < *lowest) lowest = amount;
        }
    }
    const QString status = jsonMapText(package, "status");
    QStringList parts{texts.bp(status),
                      QStringLiteral("%1/%2 ").arg(submitted).arg(all) + texts.bp(QStringLiteral("prices"))};
    if (lowest) parts << texts.bp(QStringLiteral("lowest")) + QLatin1Char(' ') + money.format(*lowest);
    return parts.join(QStringLiteral(" · "));
}

}  // namespace hm
