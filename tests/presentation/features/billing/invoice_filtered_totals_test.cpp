#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "data/models/billing/invoice.h"
#include "l10n/app_localizations.h"
#include "presentation/features/billing/invoice_filtered_totals.h"

namespace hm {
namespace {

Invoice totalsInvoice(InvoiceStatus status, double total, double paid = 0, double balance = 0) {
    Invoice invoice;
    invoice.status = status;
    invoice.total = total;
    invoice.totalPaid = paid;
    invoice.balanceDueRaw = balance;
    return invoice;
}

TEST(InvoiceFilteredTotalsTest, SumsWhatIsOwedWithoutDraftsCancelledOrOverpayments) {
    const AppLocalizations english = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    const CurrencyFormatContext money(QStringLiteral("USD"), LocaleId::fromTag(QStringLiteral("en-US")));
    struct Case {
        const char* name;
        QList<Invoice> invoices;
        QString text;
    };
    const std::vector<Case> cases{
        {"only a draft and a cancelled invoice",
         {totalsInvoice(InvoiceStatus::draft, 100), totalsInvoice(InvoiceStatus::cancelled, 50)},
         QStringLiteral("2 invoices  ·  Drafts $100.00")},
        {"a sent invoice with nothing paid owes its total; a paid one nothing",
         {totalsInvoice(InvoiceStatus::sent, 200), totalsInvoice(InvoiceStatus::paid, 300, 300)},
         QStringLiteral("2 invoices  ·  Invoiced $500.00  ·  Balance Due $200.00")},
        {"an overpayment does not lower what the others owe",
         {totalsInvoice(InvoiceStatus::partiallyPaid, 100, 40, 60),
          totalsInvoice(InvoiceStatus::overdue, 100, 120, -20)},
         QStringLiteral("2 invoices  ·  Invoiced $200.00  ·  Balance Due $60.00")},
        {"one invoice",
         {totalsInvoice(InvoiceStatus::sent, 10, 0, 10)},
         QStringLiteral("1 invoice  ·  Invoiced $10.00  ·  Balance Due $10.00")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InvoiceFilteredTotals::text(c.invoices, money, english), c.text) << c.name;
}

}  // namespace
}  // namespace hm
