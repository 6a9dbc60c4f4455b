#include "core/services/billing_freshness_service.h"

#include <QStringList>

#include "core/network/api_mutation_events.h"

namespace hm {

BillingFreshnessService::BillingFreshnessService(state::ProviderContainer& container,
                                                 std::vector<MoneyHolder> holders, QObject* parent)
    : QObject(parent), container_(container), holders_(std::move(holders)) {
    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
    connect(&debounce_, &QTimer::timeout, this, &BillingFreshnessService::invalidateMoney);
}

BillingFreshnessService::~BillingFreshnessService() {
    dispose();
}

bool BillingFreshnessService::isMoneyPath(const QString& path) {
    static const QStringList fragments = {
        QStringLiteral("/quotes"),   QStringLiteral("/orders"),        QStringLiteral("/invoices"),
        QStringLiteral("/payments"), QStringLiteral("/payment-plans"), QStringLiteral("/record-deposit"),
        QStringLiteral("/deposit"),  QStringLiteral("/refund"),
    };
    for (const QString& fragment : fragments)
        if (path.contains(fragment)) return true;
    return false;
}

void BillingFreshnessService::start() {
    if (subscription_) return;
    subscription_ = ApiMutationEvents::listen(this, [this](const QString& path) {
        if (isMoneyPath(path)) debounce_.start();  // restarting drops the pending refresh
    });
}

void BillingFreshnessService::dispose() {
    debounce_.stop();
    disconnect(subscription_);
    subscription_ = {};
}

void BillingFreshnessService::invalidateMoney() {
    for (const MoneyHolder& holder : holders_) holder(container_);
}

}  // namespace hm
