#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace hm {

class BusyButton;
class EmailVerificationRepository;

// Opens over whatever screen the backend refused an action on because the user's e-mail address is not
// confirmed yet: it explains that and lets the user have the confirmation e-mail sent again.
class EmailUnverifiedDialog : public QDialog {
    Q_OBJECT
public:
    EmailUnverifiedDialog(std::optional<QString> message,
                          std::shared_ptr<EmailVerificationRepository> repository, QWidget* parent = nullptr);
    ~EmailUnverifiedDialog() override;

    BusyButton* resendButton() const { return resend_; }
    QLabel* resultLabel() const { return result_; }
    QCoro::Task<void> resend();

    // Lets a refused request open the dialog over the active window, one at a time. `repository` gives the
    // run's verification requests when the dialog opens.
    static void install(std::function<std::shared_ptr<EmailVerificationRepository>()> repository);
    static bool isOpen();

private:
    std::shared_ptr<EmailVerificationRepository> repository_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool sending_ = false;
    bool sent_ = false;
    QLabel* result_ = nullptr;
    BusyButton* resend_ = nullptr;
};

}  // namespace hm
