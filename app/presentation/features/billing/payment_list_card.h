#pragma once

#include <QColor>
#include <QFrame>
#include <functional>

#include "data/json/json_fwd.h"

namespace hm {

struct Payment;
struct SectionFormats;

// The colour of a payment's status in the payment lists (refunded grey, partly refunded orange).
QColor paymentListStatusColor(const Payment& payment);
// The icon of a payment method, from words in its name (card, check, cash, bank...).
char16_t paymentMethodIcon(const QString& method);

// The text a card gateway answered under `key` (or under its other spelling `otherKey`); empty when neither
// holds a value.
QString paymentGatewayText(const Json& response, const char* key, const char* otherKey = nullptr);

// One payment in the card layout of the payments list: method icon, method, client, date, job and
// reference, and the amount with its status. A tap opens the payment.
class PaymentListCard : public QFrame {
public:
    PaymentListCard(const Payment& payment, const SectionFormats& formats, std::function<void()> onOpen,
                    QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onOpen_;
};

}  // namespace hm
