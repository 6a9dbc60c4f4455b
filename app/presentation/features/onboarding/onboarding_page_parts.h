#pragma once

#include <QString>

class QVBoxLayout;
class QWidget;

namespace hm {

// The scrolling body every onboarding page sits in: fills `page` and hands back the body's column.
QVBoxLayout* onboardingPageColumn(QWidget* page);

// A page's heading and the line under it.
void addOnboardingHeading(QVBoxLayout* column, const QString& title, const QString& subtitle);

}  // namespace hm
