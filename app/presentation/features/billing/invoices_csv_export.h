#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace hm {

class AppLocalizations;
struct Invoice;

// The invoice list as a spreadsheet file: the invoices in the order given (the list as shown), one line
// each, headers in the user's language. Money is written bare with two decimals, dates as "yyyy-MM-dd".
QByteArray invoicesCsv(const QList<Invoice>& invoices, const AppLocalizations& texts);

// "invoices_" and the local time of the export ("yyyyMMdd_HHmm"), ".csv".
QString invoicesCsvFileName(const QDateTime& exportedAt);

}  // namespace hm
