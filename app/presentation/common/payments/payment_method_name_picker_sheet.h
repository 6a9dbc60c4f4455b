#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/state/async_value.h"
#include "data/models/billing/payment_method.h"

class QVBoxLayout;

namespace hm {

using PaymentMethodsState = state::AsyncValue<QList<PaymentMethod>>;
// Publishes the company's active payment methods (in their order) as their state changes.
using PaymentMethodsLoader = std::function<void(std::function<void(PaymentMethodsState)>)>;

// The picker of a payment method's name: "No payment method", a search box and the active methods with
// the gateway each runs through.
class PaymentMethodNamePickerSheet : public QWidget {
    Q_OBJECT
public:
    PaymentMethodNamePickerSheet(std::optional<QString> value, PaymentMethodsLoader loader,
                                 QWidget* parent = nullptr);

    static QList<PaymentMethod> filter(const QList<PaymentMethod>& methods, const QString& query);
    // The icon of a method's stored icon key, and its gateway pill (none without a gateway name).
    static char16_t iconFor(const PaymentMethod& method);
    static QWidget* gatewayBadge(const PaymentMethod& method, QWidget* parent = nullptr);

    void showMethods(const PaymentMethodsState& state);
    void setQuery(const QString& query);
    // The names of the method rows shown, "*" in front of the marked one; "-" stands for the cleared choice
    // row when it is the marked one.
    QStringList rows() const { return rows_; }
    QString body() const { return body_; }

signals:
    void selected(const QString& name);
    void cleared();

private:
    void rebuild();

    std::optional<QString> value_;
    std::optional<PaymentMethodsState> state_;
    QString query_;
    QWidget* noneRow_ = nullptr;
    QVBoxLayout* list_ = nullptr;
    QWidget* listHost_ = nullptr;
    QStringList rows_;
    QString body_;
};

}  // namespace hm
