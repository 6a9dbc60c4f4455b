#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "core/services/platform_image_picker.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/payment_method.h"
#include "presentation/features/billing/payment_screen_hooks.h"

class QLabel;
class QVBoxLayout;

namespace hm {

class AppFormField;
class CardEntrySection;
class PaymentMethodSelectorField;
class SaveButtonBar;
namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// Records money received against one invoice: by a manual method on this invoice alone, split over further
// open invoices of the same customer, or charged to a typed card through the company's gateway. Unpaid
// instalments of the invoice's plan are offered as amounts. Closes answering true once recorded.
class PaymentScreen : public QWidget {
public:
    PaymentScreen(state::ProviderContainer& container, QString invoiceId,
                  std::optional<QString> installmentId, PaymentScreenHooks hooks, QWidget* parent = nullptr);
    ~PaymentScreen() override;

    QCoro::Task<> record();
    QCoro::Task<> addExtraInvoice();
    void removeExtraInvoice(int index);
    void chooseInstallment(const std::optional<QString>& installmentId);
    void chooseMethod(const PaymentMethod& method);
    void setCheckPhoto(std::optional<PlatformFile> photo);
    void setPaymentDate(QDate date);

    AppFormField* amountField() const { return amount_; }
    AppFormField* referenceField() const { return reference_; }
    AppFormField* notesField() const { return notes_; }
    CardEntrySection* cardSection() const { return card_; }
    AppFormField* extraAmountField(int index) const;
    int extraCount() const { return int(extras_.size()); }
    std::optional<QString> selectedInstallmentId() const { return installmentChoice_; }
    bool isSaving() const { return saving_; }
    const std::optional<PaymentMethod>& method() const { return method_; }
    // The open balance less the amount entry.
    double remainingBalance() const;

private:
    struct ExtraRow {
        AppFormField* amount;
        Invoice invoice;
    };

    void buildFrame();
    void showInvoice(const Invoice& invoice);
    void render();
    void renderInvoiceCard();
    void renderInstallments();
    void renderSplit();
    void renderCardEntry();
    void renderCheckPhoto();
    void renderTotals();
    bool gatewayMethod() const;
    bool checkMethod() const;
    bool validateAmounts();
    QString chargeCurrency() const;
    QCoro::Task<> processManual();
    QCoro::Task<> processOnline();
    void finishRecorded();
    void setSaving(bool saving);

    state::ProviderContainer& container_;
    QString invoiceId_;
    std::optional<QString> installmentId_;
    PaymentScreenHooks hooks_;
    std::optional<Invoice> invoice_;
    bool amountInitialised_ = false;
    std::optional<QString> installmentChoice_;
    std::optional<PaymentMethod> method_;
    QDate paymentDate_;
    bool saveCard_ = false;
    std::optional<PlatformFile> checkPhoto_;
    std::vector<ExtraRow> extras_;
    bool saving_ = false;

    QVBoxLayout* body_ = nullptr;
    QWidget* form_ = nullptr;
    QVBoxLayout* invoiceHost_ = nullptr;
    QVBoxLayout* installmentHost_ = nullptr;
    QWidget* splitBox_ = nullptr;
    QVBoxLayout* splitRows_ = nullptr;
    QVBoxLayout* cardHost_ = nullptr;
    QVBoxLayout* checkHost_ = nullptr;
    QVBoxLayout* totalsHost_ = nullptr;
    AppFormField* amount_ = nullptr;
    AppFormField* reference_ = nullptr;
    AppFormField* notes_ = nullptr;
    QLabel* dateText_ = nullptr;
    PaymentMethodSelectorField* methodField_ = nullptr;
    CardEntrySection* card_ = nullptr;
    std::optional<QString> cardGateway_;
    SaveButtonBar* saveBar_ = nullptr;
    std::vector<std::unique_ptr<state::ProviderSubscription>> watches_;
};

}  // namespace hm
