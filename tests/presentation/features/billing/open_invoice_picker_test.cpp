#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCoro/QCoroTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "data/state/billing/billing_state.h"
#include "presentation/features/billing/open_invoice_picker.h"

namespace hm {
namespace {

Invoice pickerInvoice(const QString& id, InvoiceStatus status, double total, double paid = 0,
                      double balance = 0) {
    Invoice invoice;
    invoice.id = id;
    invoice.invoiceNumber = QStringLiteral("INV-") + id;
    invoice.status = status;
    invoice.total = total;
    invoice.totalPaid = paid;
    invoice.balanceDueRaw = balance;
    return invoice;
}

TEST(OpenInvoicePickerTest, OnlyInvoicesThatStillOweMoreThanHalfACentAreOffered) {
    struct Case {
        const char* name;
        Invoice invoice;
        bool owes;
    };
    const std::vector<Case> cases{
        {"a balance of 0.004", pickerInvoice("a", InvoiceStatus::sent, 10, 5, 0.004), false},
        {"a balance of 0.01", pickerInvoice("b", InvoiceStatus::sent, 10, 5, 0.01), true},
        {"nothing paid and no balance: judged by its total", pickerInvoice("c", InvoiceStatus::draft, 100),
         true},
        {"a paid one never", pickerInvoice("d", InvoiceStatus::paid, 100), false},
        {"a cancelled one never", pickerInvoice("e", InvoiceStatus::cancelled, 100), false},
        {"something paid and no balance owes nothing",
         pickerInvoice("f", InvoiceStatus::partiallyPaid, 100, 50, 0), false},
    };
    for (const Case& c : cases) EXPECT_EQ(invoiceStillOwes(c.invoice), c.owes) << c.name;
}

TEST(OpenInvoicePickerTest, LabelsLeaveOutWhatIsMissing) {
    Invoice invoice = pickerInvoice("1", InvoiceStatus::sent, 10);
    EXPECT_EQ(invoiceSplitLabel(invoice), QStringLiteral("INV-1"));
    invoice.projectCode = QStringLiteral("P-7");
    invoice.projectName = QStringLiteral("Deck");
    EXPECT_EQ(invoiceSplitLabel(invoice), QStringLiteral("INV-1 · P-7 · Deck"));
}

QCoro::Task<QList<Invoice>> answerAfter(int ms, QList<Invoice> invoices) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
    co_return invoices;
}

TEST(OpenInvoicePickerTest, TypingAsksOnceItPausesAndAnOvertakenAnswerIsDropped) {
    QStringList asked;
    const OpenInvoicePicker::Load load = [&asked](QString search) {
        asked << search;
        // The first search answers last.
        const int delay = asked.size() == 2 ? 800 : 10;
        return answerAfter(delay, {pickerInvoice(search.isEmpty() ? QStringLiteral("all") : search,
                                                 InvoiceStatus::sent, 10)});
    };
    OpenInvoicePicker picker(load, CurrencyFormatContext(QStringLiteral("USD"), LocaleId()),
                             QStringLiteral(" Ana "), {});
    picker.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker.isLoading(); }, 2000));
    EXPECT_EQ(asked, QStringList{QStringLiteral(" Ana ")})
        << "the first search is the initial one, untrimmed";

    picker.searchLine()->setText(QStringLiteral("slow"));
    QTest::qWait(OpenInvoicePicker::kSearchDelayMs + 50);
    picker.searchLine()->setText(QStringLiteral("f"));
    picker.searchLine()->setText(QStringLiteral("  fast "));
    QTest::qWait(OpenInvoicePicker::kSearchDelayMs / 2);
    EXPECT_EQ(asked.size(), 2) << "no request while typing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.size() == 3 && !picker.isLoading(); }, 2000));
    EXPECT_EQ(asked.last(), QStringLiteral("fast"));
    QTest::qWait(900);
    ASSERT_EQ(picker.invoices().size(), 1);
    EXPECT_EQ(picker.invoices().first().id, QStringLiteral("fast"))
        << "the slow answer came later and was dropped";
}

}  // namespace
}  // namespace hm
