#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"

namespace hm {

// How the client page's job and document lists show a money document's state: the colour of its status
// and the text of the status.
namespace document_look {

// The red of an invoice past its due date, stronger than the stored "overdue" orange.
inline constexpr QRgb kOverdueInvoiceRed = 0xFFBF2E28;

QColor invoiceColor(InvoiceStatus status);
QColor quoteColor(QuoteStatus status);
QColor orderColor(OrderPaymentStatus status);
QColor paymentColor(PaymentStatus status, const QColor& primary);
// "sent" blue, "viewed" dark blue, "signed" green, "expired" orange, any other grey.
QColor contractColor(const QString& status);
// The stored value's name in capitals ("PARTIALLYPAID").
template <class E>
QString capitalName(E value) {
    return enumNameText(value).toUpper();
}
// The job panel's words: the four known states in title case, any other as stored.
QString contractTitleLabel(const QString& status);
// The documents tab's words: every state in capitals.
QString contractCapitalLabel(const QString& status);
// The document's number, else "#" and the first eight characters of its id.
QString numberOrShortId(const std::optional<QString>& number, const QString& id);

}  // namespace document_look

}  // namespace hm
