#pragma once

#include <QWidget>

#include "presentation/features/onboarding/fabricator_onboarding_steps.h"

class QVBoxLayout;

namespace hm {

// One introductory page of the company onboarding: the step's badge, title, description and a box of
// its highlights, with room below for the closing page's list of picks.
class OnboardingIntroPage : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingIntroPage(const FabricatorOnboardingStep& step, QWidget* parent = nullptr);

    // Replaces what follows the highlights (none removes it).
    void setFooter(QWidget* footer);

private:
    QVBoxLayout* column_ = nullptr;
    QWidget* footer_ = nullptr;
};

}  // namespace hm
