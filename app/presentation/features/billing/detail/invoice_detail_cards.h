#pragma once

#include <QList>
#include <QString>
#include <functional>

class QUrl;
class QWidget;

namespace hm {

struct Invoice;
struct Payment;

// What the cards of the invoice detail page reach outside themselves.
struct InvoiceCardHandlers {
    std::function<void(const QString& projectId)> openProject;
    std::function<void()> editDueDate;
    std::function<void(const QUrl&)> openLink;
    std::function<void()> recordPayment;
};

// The number, type, status with sent and viewed state, dates, PO number, job and creator of an invoice, and
// the overdue warning.
QWidget* invoiceHeaderCard(const Invoice& invoice, const InvoiceCardHandlers& handlers);
// Whom the invoice bills, its client, account, job, order, terms, notes and attachments.
QWidget* invoiceClientCard(const Invoice& invoice, const InvoiceCardHandlers& handlers);
QWidget* invoiceLinesCard(const Invoice& invoice, bool moneyShown);
// Subtotal, tax, discount, total, paid and balance due; "***" while money is hidden.
QWidget* invoiceSummaryCard(const Invoice& invoice, bool moneyShown);
// The instalments of the invoice's payment plan with their due dates, amounts and states.
QWidget* invoicePlanCard(const Invoice& invoice, bool moneyShown);
QWidget* invoicePaymentsCard(const QList<Payment>& payments, const Invoice& invoice, bool moneyShown,
                             const InvoiceCardHandlers& handlers);

}  // namespace hm
