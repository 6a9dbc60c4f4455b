#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>

#include "data/models/integration/qb_payment_token.h"
#include "presentation/features/client_detail/client_detail_context.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderSubscription;
}

// "Stripe", "QuickBooks", "Square", "PayPal"; any other gateway key as it is.
QString gatewayChipText(const QString& gateway);

// The client's stored cards and bank accounts, with adding a card, choosing the default and removing one.
// Stored cards can be charged, so the card is shown only to users who manage the accounting integration.
class SavedPaymentMethodsCard : public QWidget {
public:
    explicit SavedPaymentMethodsCard(ClientDetailContext context, QWidget* parent = nullptr);
    ~SavedPaymentMethodsCard() override;

    QCoro::Task<> addCard();

private:
    void render();
    QWidget* methodRow(const QbPaymentToken& method);
    QCoro::Task<> setDefault(QbPaymentToken method);
    QCoro::Task<> remove(QbPaymentToken method);

    ClientDetailContext context_;
    QVBoxLayout* body_;
    std::unique_ptr<state::ProviderSubscription> watch_;
};

// Nothing at all without the permission.
QWidget* buildSavedPaymentMethodsCard(const ClientDetailContext& context);

}  // namespace hm
