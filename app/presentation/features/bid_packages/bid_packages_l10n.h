#pragma once

#include <QString>

namespace hm {

class AppLocalizations;

// The bid-package screens' texts by key ("title", "new", "award", ...), including the package and bid
// statuses the backend sends ("open", "awarded", "void", "sent", "submitted", "declined").
class BidPackagesL10n {
public:
    explicit BidPackagesL10n(const AppLocalizations& l10n) : l10n_(l10n) {}
    // A key the table lacks comes back unchanged, so an unknown status still shows as sent.
    QString bp(const QString& key) const;

private:
    const AppLocalizations& l10n_;
};

}  // namespace hm
