#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "core/state/notifier_provider.h"
#include "presentation/features/onboarding/fabricator_onboarding_steps.h"

class QLabel;
class QPushButton;
class QStackedWidget;

namespace hm {

class AuthNotifier;
class CompanyRepository;
class FeaturePickerPage;
class OnboardingIntroPage;
class SettingsRepository;

namespace state {
class ProviderContainer;
}

// Where the onboarding leads and what it saves through; each absent part takes the app's own (the shell's
// navigation, the run's repositories).
struct FabricatorOnboardingServices {
    std::function<void(const QString&)> go;    // replaces the page stack
    std::function<void(const QString&)> push;  // stacks a page on top
    std::shared_ptr<SettingsRepository> settings;
    std::shared_ptr<CompanyRepository> companies;
};

// "/fabricator-onboarding": the tour a new company's owner takes after setting the company up. Five
// introductory pages, the feature picker, the module switches and a closing page with the picks as
// shortcuts. Finishing or skipping saves the picks and the modules and marks the tour done on this device.
class FabricatorOnboardingScreen : public QWidget {
    Q_OBJECT
public:
    FabricatorOnboardingScreen(state::ProviderContainer& container,
                               FabricatorOnboardingServices services = {},
                               const state::NotifierProvider<AuthNotifier>* auth = nullptr,
                               QWidget* parent = nullptr);
    ~FabricatorOnboardingScreen() override;

    int currentPage() const { return current_; }
    int pageCount() const { return int(steps_.size()) + 2; }
    const QStringList& picks() const { return picks_; }
    bool isFinishing() const { return finishing_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* skipButton() const { return skip_; }

    void nextPage();
    void previousPage();
    void togglePick(const QString& key);
    // Saves the picks and modules, marks the tour done and goes home, then to `thenPush` when given.
    QCoro::Task<void> completeOnboarding(std::optional<QString> thenPush = std::nullopt);

private:
    void showPage(int index);
    // The module sets are fixed from the session at their first use: the page of switches, or a save.
    void fixModules();
    void showModules();
    void setModuleOn(const QString& key, bool on);
    QWidget* buildPicksList();
    QCoro::Task<void> saveFeatureInterests();
    QCoro::Task<void> saveDisabledModules();
    std::optional<QString> companyId() const;

    state::ProviderContainer& container_;
    FabricatorOnboardingServices services_;
    const state::NotifierProvider<AuthNotifier>& auth_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    QList<FabricatorOnboardingStep> steps_;
    int current_ = 0;
    QStringList picks_;  // insertion-ordered; the order sent to the backend
    std::optional<QStringList> initialDisabled_;
    QStringList disabledModules_;
    bool finishing_ = false;

    QStackedWidget* pages_ = nullptr;
    FeaturePickerPage* picker_ = nullptr;
    QWidget* modulesSlot_ = nullptr;
    OnboardingIntroPage* closing_ = nullptr;
    QPushButton* back_ = nullptr;
    QLabel* counter_ = nullptr;
    QPushButton* skip_ = nullptr;
    QPushButton* next_ = nullptr;
    QList<QWidget*> dots_;
};

}  // namespace hm
