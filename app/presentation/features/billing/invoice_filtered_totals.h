#pragma once

#include <QLabel>
#include <QList>

#include "core/utils/currency_format_context.h"

namespace hm {

class AppLocalizations;
struct Invoice;

// The line under the invoice list that sums what it shows: how many, what was invoiced and is still owed
// (drafts and cancelled invoices left out), and the drafts apart.
class InvoiceFilteredTotals : public QLabel {
public:
    InvoiceFilteredTotals(const QList<Invoice>& shown, const CurrencyFormatContext& money,
                          QWidget* parent = nullptr);

    static QString text(const QList<Invoice>& shown, const CurrencyFormatContext& money,
                        const AppLocalizations& texts);
};

}  // namespace hm
