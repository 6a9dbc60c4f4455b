#pragma once

#include "presentation/common/forms/app_form_field.h"

class QToolButton;

namespace hm {

// The password input: lock icon, hidden text, and an eye button that shows or hides it. Whether the
// password is shown survives a rebuild of the surrounding form.
class PasswordFormField : public FieldFrame {
    Q_OBJECT
public:
    PasswordFormField(const QString& label, FieldValidator validator,
                      std::function<void(const QString&)> onFieldSubmitted, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    bool obscured() const { return obscured_; }
    void toggleObscured();
    bool validate();
    QLineEdit* lineEdit() const { return line_; }
    QToolButton* toggleButton() const { return toggle_; }

private:
    void refreshToggle();

    FieldValidator validator_;
    std::function<void(const QString&)> onFieldSubmitted_;
    QLineEdit* line_;
    QToolButton* toggle_;
    bool obscured_ = true;
};

}  // namespace hm
