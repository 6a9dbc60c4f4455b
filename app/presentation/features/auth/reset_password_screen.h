#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/state/auth/auth_notifier.h"

class QStackedWidget;

namespace hm {

class AppFormField;
class BusyButton;
class PasswordFormField;

namespace state {
class ProviderContainer;
}

// "/reset-password/:token": sets a new password with the token of the e-mailed link. It never signs the
// user in: on success it asks for a fresh sign-in. The token is never shown or logged.
class ResetPasswordScreen : public QWidget {
    Q_OBJECT
public:
    ResetPasswordScreen(QString token, std::optional<QString> email, state::ProviderContainer& container,
                        std::function<void(const QString&)> go,
                        const state::NotifierProvider<AuthNotifier>& auth = authProvider,
                        QWidget* parent = nullptr);
    ~ResetPasswordScreen() override;

    AppFormField* emailField() const { return email_; }
    PasswordFormField* passwordField() const { return password_; }
    PasswordFormField* confirmationField() const { return confirmation_; }
    BusyButton* resetButton() const { return submit_; }
    bool isDone() const { return done_; }

private:
    QWidget* buildForm();
    QWidget* buildDone();
    QCoro::Task<void> resetPassword();

    QString token_;
    state::ProviderContainer& container_;
    const state::NotifierProvider<AuthNotifier>* auth_;
    std::function<void(const QString&)> go_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    QStackedWidget* views_ = nullptr;
    AppFormField* email_ = nullptr;
    PasswordFormField* password_ = nullptr;
    PasswordFormField* confirmation_ = nullptr;
    BusyButton* submit_ = nullptr;
    bool done_ = false;
};

}  // namespace hm
