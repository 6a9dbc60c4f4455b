#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <optional>

#include "presentation/features/billing/detail/installment_actions.h"

class QCheckBox;

namespace hm {

class AppFormField;

// Asks where and how to remind the client of one instalment: the e-mail, an optional message and, when
// wanted, a text message too.
class InstallmentReminderDialog : public QDialog {
public:
    explicit InstallmentReminderDialog(const InstallmentReminderSetup& setup, QWidget* parent = nullptr);

    AppFormField* emailField() const { return email_; }
    AppFormField* messageField() const { return message_; }
    AppFormField* smsField() const { return sms_; }
    QCheckBox* smsSwitch() const { return smsSwitch_; }
    // What Send hands back now.
    InstallmentReminder reminder() const;

    static QCoro::Task<std::optional<InstallmentReminder>> ask(QWidget* context,
                                                               InstallmentReminderSetup setup);

private:
    AppFormField* email_;
    AppFormField* message_;
    AppFormField* sms_;
    QCheckBox* smsSwitch_;
};

}  // namespace hm
