#pragma once

#include <QString>

namespace hm {

class AppLocalizations;

// The texts of a supplier's prequalification page and its entry, by key ("title", "open", "send"...).
class PrequalificationL10n {
public:
    explicit PrequalificationL10n(const AppLocalizations& l10n) : l10n_(l10n) {}
    QString pq(const QString& key) const;

private:
    const AppLocalizations& l10n_;
};

}  // namespace hm
