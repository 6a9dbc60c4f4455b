#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"
#include "data/models/billing/payment.h"
#include "presentation/features/billing/payment_detail_hooks.h"

class QVBoxLayout;
class QToolButton;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// One recorded payment: method, date, amount and status, its details and linked records, what the card
// gateway answered, its state in QuickBooks and what can still be done to it.
class PaymentDetailScreen : public QWidget {
public:
    PaymentDetailScreen(state::ProviderContainer& container, QString paymentId, PaymentDetailHooks hooks,
                        QWidget* parent = nullptr);
    ~PaymentDetailScreen() override;

    const std::optional<Payment>& payment() const { return payment_; }
    void reload();
    // The actions, each on the payment on screen.
    QCoro::Task<> refund();
    QCoro::Task<> deletePayment();
    QCoro::Task<> correctAmount();
    QCoro::Task<> toggleDeposit();
    QCoro::Task<> markAsPaid();
    QCoro::Task<> exportToQuickBooks();
    QCoro::Task<> checkRefundStatus();
    // Links the payment to one QuickBooks already holds instead of exporting it.
    QCoro::Task<> linkToQuickBooks();
    void copyDepositLink();
    void openDepositLink();
    void openInQuickBooks();
    void runMenuAction(const QString& value);

private:
    void render();
    QWidget* buildHeader(const Payment& payment);
    QWidget* buildDetails(const Payment& payment);
    QWidget* buildRelated(const Payment& payment);
    QWidget* buildGatewayDetails(const Payment& payment);
    QWidget* buildQuickBooksSection(const Payment& payment);
    QWidget* buildActions(const Payment& payment);
    QToolButton* buildExportButton();
    bool quickBooksConnected() const;
    // Sends one change of the payment on screen; false (after saying why) when it failed or the screen
    // closed.
    QCoro::Task<bool> updateShownPayment(const char* key, Json value);
    QString currencyCode() const;

    state::ProviderContainer& container_;
    QString paymentId_;
    PaymentDetailHooks hooks_;
    std::optional<Payment> payment_;
    bool exporting_ = false;
    bool checkingRefund_ = false;
    bool linking_ = false;
    QVBoxLayout* actionsBar_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    std::vector<std::unique_ptr<state::ProviderSubscription>> watches_;
};

}  // namespace hm
