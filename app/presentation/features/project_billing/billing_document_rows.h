#pragma once

#include <QString>
#include <functional>

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"

class QWidget;

namespace hm {

struct SectionFormats;

// What the user can do with an estimate in the job's money tree; `replaceAccepted` only when this estimate
// may replace the accepted one.
struct BillingQuoteActions {
    std::function<void()> open;
    std::function<void()> edit;
    std::function<void()> remove;
    std::function<void()> replaceAccepted;
};

// The rows of the job's money tree, one per document. Every amount reads "***" while money is hidden.
QWidget* billingQuoteRow(const Quote& quote, const SectionFormats& formats, BillingQuoteActions actions);
QWidget* billingOrderRow(const Order& order, const SectionFormats& formats);
QWidget* billingInvoiceRow(const Invoice& invoice, const SectionFormats& formats, std::function<void()> open);
QWidget* billingPaymentRow(const Payment& payment, const SectionFormats& formats, std::function<void()> open);

// The words and colours of the rows.
QString billingQuoteStatusText(QuoteStatus status);
quint32 billingQuoteStatusColor(QuoteStatus status);
quint32 billingInvoiceIconColor(InvoiceStatus status);
quint32 billingPaymentColor(PaymentStatus status);
char16_t billingPaymentGlyph(PaymentStatus status);
// "#" and the first eight characters of the id when the estimate has no number; " · " and its name after.
QString billingQuoteTitle(const Quote& quote);

}  // namespace hm
