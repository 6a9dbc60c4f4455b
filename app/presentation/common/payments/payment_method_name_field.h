#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "presentation/common/payments/payment_method_name_picker_sheet.h"

class QLineEdit;
class QToolButton;

namespace hm {

// The payment method of a record held as plain text, picked from the company's active methods.
class PaymentMethodNameField : public QWidget {
    Q_OBJECT
public:
    PaymentMethodNameField(std::optional<QString> value,
                           std::function<void(std::optional<QString>)> onChanged,
                           std::optional<QString> helperText, PaymentMethodsLoader loader,
                           QWidget* parent = nullptr);

    void setValue(std::optional<QString> value);
    QString shownText() const;
    bool offersClear() const;
    void openPicker();

private:
    std::optional<QString> value_;
    std::function<void(std::optional<QString>)> onChanged_;
    PaymentMethodsLoader loader_;
    QLineEdit* line_;
    QToolButton* clear_;
};

}  // namespace hm
