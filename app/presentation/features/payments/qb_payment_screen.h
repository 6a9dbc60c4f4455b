#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "data/models/integration/qb_payment_token.h"
#include "presentation/features/accounts/account_navigation.h"

class QLabel;
class QVBoxLayout;

namespace hm {

class AppFormField;
class CardEntrySection;
namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// What the charge page was asked to charge.
struct CardChargeRequest {
    double amount = 0;
    QString clientId;
    QString projectId;
    std::optional<QString> description;
};

// "Charge Now": an amount charged to a client's card through the company's gateway, a card typed in or one
// of the client's saved methods. First asks whether card payments can be taken now and explains when not.
// Closes answering true after a successful charge.
class QbPaymentScreen : public QWidget {
public:
    QbPaymentScreen(state::ProviderContainer& container, CardChargeRequest request, AccountNavigation nav,
                    QWidget* parent = nullptr);
    ~QbPaymentScreen() override;

    QCoro::Task<> payWithNewCard();
    QCoro::Task<> payWithSavedMethod();
    void setNewCardTab(bool newCard);
    void chooseSavedMethod(const QbPaymentToken& method);
    CardEntrySection* cardSection() const { return card_; }
    AppFormField* streetField() const { return street_; }
    AppFormField* zipField() const { return zip_; }
    const std::optional<QString>& errorMessage() const { return error_; }
    bool isProcessing() const { return processing_; }

private:
    void render();
    QWidget* buildContent();
    QCoro::Task<> charge(bool savedMethod);
    QString currencySymbol() const;

    state::ProviderContainer& container_;
    CardChargeRequest request_;
    AccountNavigation nav_;
    bool processing_ = false;
    std::optional<QString> error_;
    std::optional<QbPaymentToken> selected_;
    bool newCardTab_ = true;
    bool saveCard_ = false;
    QVBoxLayout* body_;
    QWidget* content_ = nullptr;
    QVBoxLayout* errorHost_ = nullptr;
    QVBoxLayout* methodHost_ = nullptr;
    CardEntrySection* card_ = nullptr;
    AppFormField* street_ = nullptr;
    AppFormField* zip_ = nullptr;
    QWidget* newCardBox_ = nullptr;
    std::unique_ptr<state::ProviderSubscription> statusWatch_;
};

}  // namespace hm
