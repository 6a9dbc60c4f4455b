#pragma once

#include <QString>

namespace hm {

class AppLocalizations;

// The price book's texts beyond its title (which the shell's catalogue holds).
class PriceBookL10n {
public:
    explicit PriceBookL10n(const AppLocalizations& l10n) : l10n_(l10n) {}
    QString prOptions() const;
    // The words of a card payment's fee line.
    QString prCardFee() const;
    QString prNet() const;
    QString prPayout() const;

private:
    const AppLocalizations& l10n_;
};

}  // namespace hm
