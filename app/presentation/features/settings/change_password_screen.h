#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <optional>

class QPushButton;

namespace hm {

class PasswordFormField;

// Why a password change form may not be sent yet; each field's own message, none when it passes.
struct PasswordChangeErrors {
    std::optional<QString> current{};
    std::optional<QString> next{};
    std::optional<QString> confirmation{};
    bool ok() const { return !current && !next && !confirmation; }
};
// No field is trimmed: spaces count as characters.
PasswordChangeErrors validatePasswordChange(const QString& current, const QString& next,
                                            const QString& confirmation);

// The signed-in user replaces their password: the current one and the new one twice. The user stays
// signed in; the passwords live only in the fields until they are sent.
class ChangePasswordScreen : public QWidget {
public:
    struct Hooks {
        // Sends the three texts unchanged; throws with the backend's failure text when refused.
        std::function<QCoro::Task<void>(QString current, QString next, QString confirmation)>
            changePassword{};
        std::function<void()> close{};
    };

    explicit ChangePasswordScreen(Hooks hooks, QWidget* parent = nullptr);

    PasswordFormField* currentField() const { return current_; }
    PasswordFormField* newField() const { return next_; }
    PasswordFormField* confirmationField() const { return confirmation_; }
    QPushButton* submitButton() const { return submit_; }
    bool busy() const { return busy_; }

    QCoro::Task<void> submit();

private:
    void setBusy(bool busy);

    Hooks hooks_;
    PasswordFormField* current_;
    PasswordFormField* next_;
    PasswordFormField* confirmation_;
    QPushButton* submit_;
    bool busy_ = false;
};

}  // namespace hm
