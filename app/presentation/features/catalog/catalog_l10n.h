#pragma once

#include <QString>
#include <optional>

namespace hm {

class AppLocalizations;
class CurrencyFormatContext;

// The catalog's texts beyond its title and "Measure" (which the shell's catalogue holds).
class CatalogL10n {
public:
    explicit CatalogL10n(const AppLocalizations& l10n) : l10n_(l10n) {}
    QString catAddTrades() const;
    QString catChooseForLine() const;
    QString catEmpty() const;
    QString catNoPrice() const;
    QString catSearch() const;
    // A trade's label ("tile" "Tile", "hvac" "HVAC"); any other key is shown as it is.
    QString catTrade(const QString& key) const;
    // A unit's label ("sqft" "sq ft", "item" "each"); any other key is shown as it is.
    QString catUnit(const QString& key) const;

private:
    const AppLocalizations& l10n_;
};

// An amount of the catalog in the user's currency, or "—" for none.
QString catMoney(std::optional<double> amount, const CurrencyFormatContext& money);

}  // namespace hm
