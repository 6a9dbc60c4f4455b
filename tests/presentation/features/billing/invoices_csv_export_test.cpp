#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QDateTime>

#include "data/models/billing/invoice.h"
#include "l10n/app_localizations.h"
#include "presentation/features/billing/invoices_csv_export.h"

namespace hm {
namespace {

Invoice csvInvoice(const QString& number) {
    Invoice invoice;
    invoice.id = number;
    invoice.invoiceNumber = number;
    invoice.issueDate = *DateTime::utc(2026, 3, 5);
    invoice.dueDate = *DateTime::utc(2026, 4, 4);
    return invoice;
}

QStringList csvLines(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    text.remove(QChar(0xFEFF));
    QStringList lines = text.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.takeLast(), QString()) << "every line ends with a line feed";
    return lines;
}

TEST(InvoicesCsvExportTest, WritesOneLinePerInvoiceWithBareMoneyAndDates) {
    const AppLocalizations english = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    Invoice quoted = csvInvoice(QStringLiteral("INV \"7\""));
    quoted.clientName = QStringLiteral("=HYPERLINK(\"x\")");
    quoted.projectCode = QStringLiteral("P-1");
    quoted.projectName = QStringLiteral("Pool");
    quoted.status = InvoiceStatus::partiallyPaid;
    quoted.subtotal = 90;
    quoted.tax = 10;
    quoted.total = 100;
    quoted.totalPaid = 40;
    quoted.balanceDueRaw = 60;
    Invoice unpaidSent = csvInvoice(QStringLiteral("INV-8"));
    unpaidSent.projectName = QStringLiteral("Deck");
    unpaidSent.status = InvoiceStatus::sent;
    unpaidSent.total = 250;
    Invoice zeroTotal = csvInvoice(QStringLiteral("INV-9"));
    zeroTotal.totalPaid = 5;
    zeroTotal.balanceDueRaw = -5;

    const QByteArray bytes = invoicesCsv({quoted, unpaidSent, zeroTotal}, english);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(bytes.contains('\r'));
    const QStringList lines = csvLines(bytes);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(
        lines[0].startsWith(QStringLiteral("Invoice Number,Issue Date,Due Date,Client,Account,Job,")));
    EXPECT_TRUE(lines[0].contains(
        QStringLiteral(",Subtotal,Discount,Tax,Total,Total Paid,Paid excl. tax,Balance Due")));
    EXPECT_EQ(lines[1],
              QStringLiteral("\"INV \"\"7\"\"\",2026-03-05,2026-04-04,\"'=HYPERLINK(\"\"x\"\")\",,P-1 Pool,,,"
                             "partiallyPaid,90.00,0.00,10.00,100.00,40.00,36.00,60.00"));
    EXPECT_EQ(lines[2],
              QStringLiteral("INV-8,2026-03-05,2026-04-04,,,Deck,,,sent,0.00,0.00,0.00,250.00,0.00,0.00,"
                             "250.00"))
        << "nothing paid and no positive balance: the whole total is owed";
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(",0.00,5.00,0.00,-5.00")))
        << "a zero total has no share of tax";
}

TEST(InvoicesCsvExportTest, HeadersFollowTheLanguageButNotTheFixedWords) {
    const AppLocalizations portuguese = AppLocalizations::forLanguageTag(QStringLiteral("pt"));
    const QStringList lines = csvLines(invoicesCsv({}, portuguese));
    ASSERT_EQ(lines.size(), 1) << "only the header with nothing loaded";
    EXPECT_FALSE(lines[0].startsWith(QStringLiteral("Invoice Number")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral(",Subtotal,")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral(",Total,")));
}

TEST(InvoicesCsvExportTest, FileNameCarriesTheLocalMinuteOfTheExport) {
    EXPECT_EQ(invoicesCsvFileName(QDateTime(QDate(2024, 1, 31), QTime(9, 5, 59))),
              QStringLiteral("invoices_20240131_0905.csv"));
}

}  // namespace
}  // namespace hm
