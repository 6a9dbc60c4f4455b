#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "core/services/platform_image_picker.h"
#include "data/models/billing/payment_method.h"
#include "data/models/integration/qb_payment_token.h"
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

// What the quick payment screen was opened for: an estimate's payment, or a free receipt.
struct QuickPaymentInputs {
    std::optional<QString> quoteId;
    QString quoteLabel;
};

// Records a receipt without an invoice: optionally naming the paying client and one of its jobs, or
// belonging to an estimate. A gateway method charges a typed card, or a saved one of the chosen client.
// Closes answering true once recorded.
class QuickPaymentScreen : public QWidget {
public:
    QuickPaymentScreen(state::ProviderContainer& container, QuickPaymentInputs inputs,
                       PaymentScreenHooks hooks, QWidget* parent = nullptr);
    ~QuickPaymentScreen() override;

    QCoro::Task<> record();
    void chooseMethod(const PaymentMethod& method);
    void chooseClient(const std::optional<QString>& clientId, const QString& clientName);
    void chooseProject(const std::optional<QString>& projectId);
    void setSavedCardMode(bool saved);
    void chooseSavedCard(const QbPaymentToken& card);
    void setCheckPhoto(std::optional<PlatformFile> photo);

    AppFormField* amountField() const { return amount_; }
    AppFormField* descriptionField() const { return description_; }
    CardEntrySection* cardSection() const { return card_; }
    QString bannerText() const { return bannerText_; }
    bool isQuoteLinked() const { return inputs_.quoteId.has_value(); }

private:
    void build();
    void render();
    bool gatewayMethod() const;
    bool checkMethod() const;
    QCoro::Task<> processManual();
    QCoro::Task<> processOnline();
    void finishRecorded();

    state::ProviderContainer& container_;
    QuickPaymentInputs inputs_;
    PaymentScreenHooks hooks_;
    std::optional<PaymentMethod> method_;
    std::optional<QString> clientId_;
    QString clientName_;
    std::optional<QString> projectId_;
    std::optional<QbPaymentToken> savedCard_;
    bool savedCardMode_ = false;
    bool saveCard_ = false;
    std::optional<PlatformFile> checkPhoto_;
    QDate paymentDate_;
    bool saving_ = false;
    QString bannerText_;

    QVBoxLayout* bannerHost_ = nullptr;
    QVBoxLayout* clientHost_ = nullptr;
    QVBoxLayout* savedHost_ = nullptr;
    QVBoxLayout* cardHost_ = nullptr;
    QVBoxLayout* checkHost_ = nullptr;
    AppFormField* amount_ = nullptr;
    AppFormField* description_ = nullptr;
    AppFormField* reference_ = nullptr;
    AppFormField* notes_ = nullptr;
    QLabel* dateText_ = nullptr;
    PaymentMethodSelectorField* methodField_ = nullptr;
    CardEntrySection* card_ = nullptr;
    SaveButtonBar* saveBar_ = nullptr;
    std::vector<std::unique_ptr<state::ProviderSubscription>> watches_;
};

}  // namespace hm
