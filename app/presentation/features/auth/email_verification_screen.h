#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/state/auth/auth_notifier.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace hm {

class AppLoader;
class EmailVerificationRepository;
class AuthTitleBar;
class BusyButton;

namespace state {
class ProviderContainer;
}

// What the verification screen needs from outside: the state scope, where to go and the way back.
struct EmailVerificationDeps {
    state::ProviderContainer* container = nullptr;
    const state::NotifierProvider<AuthNotifier>* auth = &authProvider;
    // None: the run's shared one.
    std::shared_ptr<EmailVerificationRepository> repository;
    std::function<void(const QString&)> go;
    // Goes back when there is a page to go back to; false when the screen was opened directly.
    std::function<bool()> back;
};

// "/email-verification": asks the signed-in user to confirm the address by the e-mailed link, notices the
// confirmation by itself (the backend is asked every 5 s), sends the link again at most once a minute and
// then leads on into the app.
class EmailVerificationScreen : public QWidget {
    Q_OBJECT
public:
    explicit EmailVerificationScreen(EmailVerificationDeps deps, QWidget* parent = nullptr);
    ~EmailVerificationScreen() override;

    // Tests shorten the 5 s poll and the 1 s cool-down tick.
    void setIntervals(int pollMs, int tickMs);

    bool isLoading() const { return loading_; }
    bool isVerified() const { return verified_; }
    int cooldown() const { return cooldown_; }
    bool isPolling() const;
    QPushButton* resendButton() const { return resend_; }
    QPushButton* checkButton() const { return check_; }
    QPushButton* continueButton() const { return continue_; }
    QLabel* errorLabel() const { return errorText_; }
    AuthTitleBar* titleBar() const { return titleBar_; }

    QCoro::Task<void> checkStatus();
    QCoro::Task<void> resendEmail();

private:
    std::shared_ptr<EmailVerificationRepository> repository() const;
    void startPolling();
    QCoro::Task<void> pollStatus();
    void showSuccessAndNavigate();
    void navigateAway();
    void startCooldown();
    void refresh();

    EmailVerificationDeps deps_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool loading_ = true;
    bool sending_ = false;
    bool verified_ = false;
    std::optional<QString> email_;
    std::optional<QString> error_;
    int cooldown_ = 0;
    QTimer* poll_ = nullptr;
    QTimer* tick_ = nullptr;

    QStackedWidget* views_ = nullptr;
    AuthTitleBar* titleBar_ = nullptr;
    QLabel* badge_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* description_ = nullptr;
    QWidget* errorBox_ = nullptr;
    QLabel* errorText_ = nullptr;
    QPushButton* continue_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* resend_ = nullptr;
    AppLoader* resendBusy_ = nullptr;
    QLabel* spamNote_ = nullptr;
};

}  // namespace hm
