#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "data/models/billing/payment.h"
#include "data/state/billing/payment_list_query.h"
#include "presentation/features/billing/billing_list_hooks.h"
#include "presentation/features/billing/billing_list_selection.h"

class QHBoxLayout;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The company's received payments: three figures, search, status and sort, cards or a table with bulk
// deletion, and the way to record a new receipt. The list reads further pages as the user asks for them.
class PaymentsListScreen : public QWidget {
public:
    PaymentsListScreen(state::ProviderContainer& container, std::optional<QString> status,
                       BillingListHooks hooks, QWidget* parent = nullptr);
    ~PaymentsListScreen() override;

    const std::optional<QString>& status() const { return status_; }
    void setStatus(const std::optional<QString>& status);
    QList<Payment> shownPayments() const;
    const QStringList& selectedIds() const { return selection_.ids(); }
    bool isSelectionMode() const { return selection_.isActive(); }
    void setChecked(const QString& id, bool checked);
    void toggleSearch();
    void refreshPayments();
    void createPayment();
    QCoro::Task<> deleteSelected();

private:
    PaymentListQuery listKey() const;
    void watchList();
    void render();
    void renderHeader();
    void renderStats();
    void renderPanel();
    void renderBody();
    QWidget* buildTable(const QList<Payment>& shown);
    QWidget* buildCards(const QList<Payment>& shown);
    // A card opens the payment's details sheet rather than its page.
    QCoro::Task<> openDetailsSheet(Payment payment);
    QWidget* buildBulkBar();
    void endSelection();
    bool somethingDiffers() const;

    state::ProviderContainer& container_;
    BillingListHooks hooks_;
    std::optional<QString> status_;
    bool showSearch_ = false;
    BillingListSelection selection_;
    QString minText_;
    QString maxText_;
    QHBoxLayout* header_;
    QVBoxLayout* statsHost_;
    QVBoxLayout* panelHost_;
    QVBoxLayout* bodyHost_;
    std::unique_ptr<state::ProviderSubscription> listWatch_;
    std::vector<std::unique_ptr<state::ProviderSubscription>> watches_;
};

}  // namespace hm
