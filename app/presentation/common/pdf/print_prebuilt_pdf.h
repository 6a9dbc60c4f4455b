#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>

class QPrinter;

namespace hm {

// The page format the print dialog opens with: A4 with 2 cm margins on every side.
QPageLayout prebuiltPdfPageLayout();

// Opens the system print dialog for a finished PDF under the job name `name` and, when the user confirms,
// prints its pages as they are, whatever paper was chosen. Answers whether the dialog was confirmed. A PDF
// that cannot be read fails with std::runtime_error before the dialog opens.
bool printPrebuiltPdf(const QByteArray& bytes, const QString& name);

// Shows the dialog for the prepared printer and answers whether it was confirmed. Replaceable so that
// tests never block on a modal dialog; an empty runner restores the system dialog.
using PrintDialogRunner = std::function<bool(QPrinter& printer)>;
void setPrintDialogRunner(PrintDialogRunner runner);

}  // namespace hm
