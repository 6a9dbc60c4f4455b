#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace hm {

class AppLocalizations;

// The groups of the feature picker, in display order.
enum class FeatureInterestGroup { customers, shop, documents, money, data };

// One optional feature a new company can say it wants: its key (what the backend stores), group, icon (a
// Material icon code point), set-up page, texts and whether it is picked in advance.
struct FeatureInterest {
    QString key;
    FeatureInterestGroup group;
    char16_t icon;
    QString route;
    QString label;
    QString description;
    bool recommended;
};

// The heading of a group in the language of `l10n`.
QString featureInterestGroupHeading(const AppLocalizations& l10n, FeatureInterestGroup group);
// The whole catalogue, always in the same order; `companyId` only goes into the company-files route.
QList<FeatureInterest> featureInterestCatalog(const AppLocalizations& l10n,
                                              const std::optional<QString>& companyId = std::nullopt);

}  // namespace hm
