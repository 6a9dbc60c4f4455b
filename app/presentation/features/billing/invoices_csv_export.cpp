#include "presentation/features/billing/invoices_csv_export.h"

#include "core/utils/csv_writer.h"
#include "core/utils/decimal_rounding.h"
#include "data/json/enum_table.h"
#include "data/models/billing/invoice.h"
#include "l10n/app_localizations.h"

namespace hm {

namespace {

CsvCell csvMoney(double amount) {
    return CsvCell::number(fixedDecimalText(amount, 2));
}

CsvCell csvDay(const DateTime& day) {
    return CsvCell::number(QStringLiteral("%1-%2-%3")
                               .arg(day.year(), 4, 10, QLatin1Char('0'))
                               .arg(day.month(), 2, 10, QLatin1Char('0'))
                               .arg(day.day(), 2, 10, QLatin1Char('0')));
}

QString csvJobText(const Invoice& invoice) {
    QStringList parts;
    for (const auto& part : {invoice.projectCode, invoice.projectName})
        if (part && !part->isEmpty()) parts << *part;
    return parts.join(QLatin1Char(' '));
}

// Paid money without its share of tax, in proportion to the invoice's total.
double paidExcludingTax(const Invoice& invoice) {
    if (!(invoice.total > 0)) return 0;
    return invoice.totalPaid * (invoice.total - invoice.tax) / invoice.total;
}

}  // namespace

QByteArray invoicesCsv(const QList<Invoice>& invoices, const AppLocalizations& texts) {
    CsvWriter csv;
    csv.addRow({texts.invoiceNumberLabel(), texts.issueDateLabel(), texts.dueDateLabel(), texts.client(),
                texts.account(), texts.requisitionProject(), texts.projectStage(), texts.salesperson(),
                texts.status(), "Subtotal", texts.discount(), texts.tax(), "Total", texts.totalPaid(),
                texts.paidExcludingTax(), texts.balanceDue()});
    for (const Invoice& invoice : invoices) {
        csv.addRow({invoice.invoiceNumber, csvDay(invoice.issueDate), csvDay(invoice.dueDate),
                    invoice.clientName.value_or(QString()), invoice.accountName.value_or(QString()),
                    csvJobText(invoice), invoice.projectStageName().value_or(QString()),
                    invoice.salespersonName.value_or(QString()), enumNameText(invoice.status),
                    csvMoney(invoice.subtotal), csvMoney(invoice.discountAmount), csvMoney(invoice.tax),
                    csvMoney(invoice.total), csvMoney(invoice.totalPaid), csvMoney(paidExcludingTax(invoice)),
                    csvMoney(invoice.balanceDue())});
    }
    return csv.bytes();
}

QString invoicesCsvFileName(const QDateTime& exportedAt) {
    return QStringLiteral("invoices_") + exportedAt.toLocalTime().toString(QStringLiteral("yyyyMMdd_HHmm")) +
           QStringLiteral(".csv");
}

}  // namespace hm
