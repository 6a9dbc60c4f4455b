#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/state/provider_subscription.h"
#include "data/models/user_type.h"
#include "data/state/auth/auth_notifier.h"

class QPushButton;

namespace hm {

class BusyButton;
class UserTypeSelector;

namespace state {
class ProviderContainer;
}

// "/user-type": the onboarding step where a new account says how it will use the product. A contractor goes
// on to set up a company; the other types, and skipping, go home (or to company set-up without a company).
class SelectUserTypeScreen : public QWidget {
    Q_OBJECT
public:
    SelectUserTypeScreen(state::ProviderContainer& container, std::function<void(const QString&)> go,
                         const state::NotifierProvider<AuthNotifier>& auth = authProvider,
                         QWidget* parent = nullptr);
    ~SelectUserTypeScreen() override;

    UserType selected() const { return selected_; }
    UserTypeSelector* selector() const { return selector_; }
    BusyButton* continueButton() const { return continue_; }
    QPushButton* skipButton() const { return skip_; }

    QCoro::Task<void> handleContinue();
    QCoro::Task<void> handleSkip();

private:
    void onStateChanged(bool busy);
    void goHome();

    state::ProviderContainer& container_;
    const state::NotifierProvider<AuthNotifier>* auth_;
    std::function<void(const QString&)> go_;
    std::unique_ptr<state::ProviderSubscription> subscription_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    UserType selected_ = UserType::fabricator;
    UserTypeSelector* selector_ = nullptr;
    BusyButton* continue_ = nullptr;
    QPushButton* skip_ = nullptr;
};

}  // namespace hm
