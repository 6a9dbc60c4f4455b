#include "presentation/features/onboarding/feature_picker_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/onboarding/feature_tile.h"
#include "presentation/features/onboarding/onboarding_page_parts.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

FeaturePickerPage::FeaturePickerPage(const QList<FeatureInterest>& catalog,
                                     std::function<void(const QString& key)> toggle, QWidget* parent)
    : QWidget(parent) {
    const AppLocalizations& l10n = uiTexts();
    QVBoxLayout* column = onboardingPageColumn(this);
    column->setSpacing(10);
    addOnboardingHeading(column, l10n.onboardingFeaturePickerTitle(), l10n.onboardingFeaturePickerSubtitle());
    QWidget* body = column->parentWidget();

    using G = FeatureInterestGroup;
    for (G group : {G::customers, G::shop, G::documents, G::money, G::data}) {
        auto* heading = new QLabel(featureInterestGroupHeading(l10n, group), body);
        heading->setContentsMargins(0, 14, 0, 2);
        styleLabel(heading, TextRole::titleMedium, {}, 600);
        column->addWidget(heading);
        for (const FeatureInterest& entry : catalog) {
            if (entry.group != group) continue;
            auto* tile = new FeatureTile(
                entry, [toggle, key = entry.key] { toggle(key); }, body);
            tiles_.insert(entry.key, tile);
            column->addWidget(tile);
        }
    }
    column->addStretch(1);
}

void FeaturePickerPage::setPicked(const QStringList& picks) {
    for (auto it = tiles_.begin(); it != tiles_.end(); ++it)
        it.value()->setSelected(picks.contains(it.key()));
}

}  // namespace hm
