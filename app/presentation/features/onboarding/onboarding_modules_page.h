#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

namespace hm {

// The onboarding page where a new company switches off the menu areas it does not use: one switch per
// company module, on while the module is not in `disabled`. `setOn` hands each change to the screen.
class OnboardingModulesPage : public QWidget {
    Q_OBJECT
public:
    OnboardingModulesPage(const QStringList& disabled, std::function<void(const QString& key, bool on)> setOn,
                          QWidget* parent = nullptr);
};

}  // namespace hm
