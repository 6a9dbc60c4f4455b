#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace hm {

class AppFormField;

// "Recover password": asks for the registered e-mail and sends the recovery link. `send` answers none on
// success or the text to show under the field.
class RecoverPasswordDialog : public QDialog {
    Q_OBJECT
public:
    using Send = std::function<QCoro::Task<std::optional<QString>>(QString email)>;

    RecoverPasswordDialog(Send send, QWidget* parent = nullptr);
    ~RecoverPasswordDialog() override;

    AppFormField* emailField() const { return email_; }
    QLabel* serverError() const { return serverError_; }
    QCoro::Task<void> submit();

signals:
    void sent();

private:
    Send send_;
    AppFormField* email_ = nullptr;
    QLabel* serverError_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hm
