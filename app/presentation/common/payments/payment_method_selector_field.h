#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/billing/payment_method.h"

class QLabel;
class QToolButton;

namespace hm {

class FieldFrame;
class InputBox;

// The form field with which a user picks one of the company's active payment methods when money is
// recorded. It keeps no choice of its own: the caller stores what onChanged reports and sets it back.
// The caller feeds it the active methods (loading, failed or the list, in their order).
class PaymentMethodSelectorField : public QWidget {
public:
    struct Options {
        std::optional<PaymentMethod> selectedMethod;
        std::function<void(const PaymentMethod&)> onChanged;
        std::function<void()> onManageMethods;  // shows the manage button when set
    };

    explicit PaymentMethodSelectorField(Options options, QWidget* parent = nullptr);

    void setLoading();
    void setFailed();
    // With nothing chosen, the first method is reported once the current frame has been drawn.
    void setMethods(QList<PaymentMethod> methods);
    void setSelectedMethod(std::optional<PaymentMethod> method);
    // Fails with "Please select a payment method" while nothing is chosen.
    bool validate();
    // Opens the picker sheet over the window; completes when it closes.
    QCoro::Task<void> showMethodPicker();

    FieldFrame* frame() const { return frame_; }
    InputBox* box() const { return box_; }

private:
    enum class Stage { loading, failed, ready };
    void refresh();

    Options options_;
    Stage stage_ = Stage::loading;
    QList<PaymentMethod> methods_;
    FieldFrame* frame_;
    InputBox* box_;
    QToolButton* manage_ = nullptr;
    bool autoChoicePending_ = false;
};

}  // namespace hm
