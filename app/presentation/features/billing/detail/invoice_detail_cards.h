#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

#include "presentation/theme/text_styles.h"

class QLabel;
class QUrl;
class QVBoxLayout;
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
    // Builds the header's QuickBooks row; unset when the row is not shown.
    std::function<QWidget*(QWidget* parent)> quickBooksRow;
    // Builds the button that links an invoice imported from QuickBooks to one of its client's jobs.
    std::function<QWidget*(QWidget* parent)> associateProject;
};

// A plain-text, word-wrapped label in a text role: every text of the billing pages that comes from data.
QLabel* billingText(const QString& text, TextRole role, QWidget* parent, const QColor& color = {},
                    int weight = 0);
// A caption on the left and a figure on the right, added to `column`; the figure's label is returned so
// that it can be updated.
QLabel* billingFigureRow(QVBoxLayout* column, const QString& caption, const QString& value, QWidget* parent,
                         bool strong = false, const QColor& color = {});

// The number, type, status with sent and viewed state, dates, PO number, job and creator of an invoice, and
// the overdue warning.
QWidget* invoiceHeaderCard(const Invoice& invoice, const InvoiceCardHandlers& handlers);
// Whom the invoice bills, its client, account, job, order, terms, notes and attachments.
QWidget* invoiceClientCard(const Invoice& invoice, const InvoiceCardHandlers& handlers);
QWidget* invoiceLinesCard(const Invoice& invoice, bool moneyShown);
// Subtotal, tax, discount, total, paid and balance due; "***" while money is hidden.
QWidget* invoiceSummaryCard(const Invoice& invoice, bool moneyShown);
QWidget* invoicePaymentsCard(const QList<Payment>& payments, const Invoice& invoice, bool moneyShown,
                             const InvoiceCardHandlers& handlers);

}  // namespace hm
