#pragma once

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

namespace hm {

class AppLocalizations;

// One introductory page of the company onboarding: icon (a Material icon code point), accent colour,
// texts and three highlights.
struct FabricatorOnboardingStep {
    char16_t icon;
    QRgb color;
    QString title;
    QString description;
    QStringList features;
};

// The six introductory pages in order; the last one closes the tour.
QList<FabricatorOnboardingStep> fabricatorOnboardingSteps(const AppLocalizations& l10n);

}  // namespace hm
