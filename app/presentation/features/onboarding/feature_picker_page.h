#pragma once

#include <QHash>
#include <QList>
#include <QWidget>
#include <functional>

#include "presentation/features/onboarding/feature_interest_catalog.h"

namespace hm {

class FeatureTile;

// The onboarding page where a new company picks the optional features it is interested in, grouped as
// the catalogue groups them. A tap toggles the feature through `toggle`; the screen keeps the picks and
// calls setPicked so the tiles follow.
class FeaturePickerPage : public QWidget {
    Q_OBJECT
public:
    FeaturePickerPage(const QList<FeatureInterest>& catalog, std::function<void(const QString& key)> toggle,
                      QWidget* parent = nullptr);

    void setPicked(const QStringList& picks);

private:
    QHash<QString, FeatureTile*> tiles_;
};

}  // namespace hm
