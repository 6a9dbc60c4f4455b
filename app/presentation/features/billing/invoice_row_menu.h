#pragma once

#include <QPoint>
#include <QString>
#include <functional>

class QWidget;

namespace hm {

struct Invoice;

// What the menu of one invoice in the list hands back to the list screen.
struct InvoiceRowActions {
    std::function<void(const QString& invoiceId)> open;
    // Absent when the user may not delete invoices: the entry is then left out.
    std::function<void(const Invoice& invoice)> remove;
    std::function<void(const Invoice& invoice)> openInQuickBooks;
};

// The menu of one invoice at a screen position: open, preview and download (each opens the invoice, where
// the PDF lives), the accounting link when the invoice is synced, and delete when allowed.
void showInvoiceRowMenu(QWidget* context, const QPoint& globalPosition, const Invoice& invoice,
                        const InvoiceRowActions& actions);

// The entries' values in menu order, for the same rules.
QStringList invoiceRowMenuValues(const Invoice& invoice, bool canDelete);

}  // namespace hm
