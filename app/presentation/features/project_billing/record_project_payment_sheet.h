#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>
#include <QWidget>
#include <optional>

#include <memory>
#include <vector>

#include "data/models/billing/payment_method.h"
#include "presentation/features/billing/payment_screen_hooks.h"

class QPushButton;
class QLabel;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state
class AppBottomSheet;
class AppFormField;
class PaymentMethodSelectorField;

// What the record-payment sheet of a job is opened with: the invoice and its amount due from an invoice's
// placeholder, else the job's accepted estimate.
struct RecordProjectPaymentInput {
    QString projectId;
    QString clientName;
    std::optional<QString> invoiceId;
    std::optional<double> amount;
    std::optional<QString> quoteId;
};

// Money the company already received for a job, recorded as completed.
class RecordProjectPaymentSheet : public QWidget {
public:
    RecordProjectPaymentSheet(state::ProviderContainer& container, RecordProjectPaymentInput input,
                              PaymentScreenHooks hooks, AppBottomSheet* sheet, QWidget* parent = nullptr);
    ~RecordProjectPaymentSheet() override;

    static QCoro::Task<> show(state::ProviderContainer& container, QWidget* context,
                              RecordProjectPaymentInput input);

    QCoro::Task<> submit();
    void setPaymentDate(const QDate& date);
    void chooseMethod(const PaymentMethod& method) { method_ = method; }
    AppFormField* amountField() const { return amount_; }

private:
    state::ProviderContainer& container_;
    RecordProjectPaymentInput input_;
    AppBottomSheet* sheet_;
    PaymentScreenHooks hooks_;
    AppFormField* amount_;
    PaymentMethodSelectorField* methodField_;
    std::optional<PaymentMethod> method_;
    QLabel* dateText_ = nullptr;
    AppFormField* description_;
    AppFormField* reference_;
    AppFormField* notes_;
    QPushButton* submit_;
    std::vector<std::unique_ptr<state::ProviderSubscription>> watches_;
    QDate paymentDate_;
    bool submitting_ = false;
};

}  // namespace hm
