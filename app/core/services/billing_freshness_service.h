#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace hm {

namespace state {
class ProviderContainer;
}

// Keeps money views fresh: 300 ms after the last successful change whose path concerns money (quotes,
// orders, invoices, payments, deposits, refunds), every money state holder is marked stale, so watched
// ones reload at once and the others on their next read. A burst of changes gives one refresh.
class BillingFreshnessService : public QObject {
    Q_OBJECT

public:
    // Invalidates one money state holder (every instance of a family) in the given container.
    using MoneyHolder = std::function<void(state::ProviderContainer&)>;

    // `holders` in the order they are invalidated: project detail bundle and detail, quote lists and
    // detail, a project's quotes and documents, sales orders, invoices, payments and their figures.
    BillingFreshnessService(state::ProviderContainer& container, std::vector<MoneyHolder> holders,
                            QObject* parent = nullptr);
    ~BillingFreshnessService() override;

    void start();
    void dispose();

    bool isRefreshPending() const { return debounce_.isActive(); }
    static bool isMoneyPath(const QString& path);

    static constexpr int kDebounceMs = 300;

private:
    void invalidateMoney();

    state::ProviderContainer& container_;
    std::vector<MoneyHolder> holders_;
    QMetaObject::Connection subscription_;
    QTimer debounce_;
};

}  // namespace hm
