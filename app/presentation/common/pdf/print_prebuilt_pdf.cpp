#include "presentation/common/pdf/print_prebuilt_pdf.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "presentation/common/modules/heavy_module_texts.h"
#include "presentation/common/modules/module_apis.h"
#include "presentation/common/modules/pdf_pages.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

// Pages are rasterised at no more than this; a printer's native resolution would make A4 pages of
// hundreds of megabytes.
constexpr double kMaxRenderDpi = 300.0;

PrintDialogRunner& runnerSlot() {
    static PrintDialogRunner runner;
    return runner;
}

bool runSystemDialog(QPrinter& printer) {
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(printer.docName());
    return dialog.exec() == QDialog::Accepted;
}

void printPages(const PdfPages& document, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("The printer could not be started");
    const double dpi = std::min<double>(printer.resolution(), kMaxRenderDpi);
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0 && !printer.newPage()) {
            painter.end();
            throw std::runtime_error("The printer refused a new page");
        }
        const QSizeF points = document.pagePointSize(page);
        const QSize pixels((points * dpi / 72.0).toSize());
        const QImage image = document.render(page, pixels);
        // The document already has its own margins: it goes on the whole sheet, scaled to fit, centred.
        const QRectF sheet = printer.paperRect(QPrinter::DevicePixel);
        QSizeF target = QSizeF(image.size()).scaled(sheet.size(), Qt::KeepAspectRatio);
        const QRectF box(
            QPointF((sheet.width() - target.width()) / 2, (sheet.height() - target.height()) / 2), target);
        painter.drawImage(box, image);
    }
    painter.end();
}

}  // namespace

QPageLayout prebuiltPdfPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
}

void setPrintDialogRunner(PrintDialogRunner runner) {
    runnerSlot() = std::move(runner);
}

bool printPrebuiltPdf(const QByteArray& bytes, const QString& name) {
    const PdfModuleApi* pdf = HeavyModules::pdf();
    if (!pdf)
        throw std::runtime_error(
            HeavyModuleTexts::missing(uiTexts(), HeavyModules::Module::pdf).toStdString());
    const std::unique_ptr<PdfPages> document(pdf->readPages(bytes));
    if (!document->isReady() || document->pageCount() == 0)
        throw std::runtime_error("The PDF could not be read for printing");

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    printer.setPageLayout(prebuiltPdfPageLayout());
    const PrintDialogRunner& runner = runnerSlot();
    const bool confirmed = runner ? runner(printer) : runSystemDialog(printer);
    if (!confirmed) return false;
    printer.setFullPage(true);
    printPages(*document, printer);
    return true;
}

}  // namespace hm
