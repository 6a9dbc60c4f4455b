#include "presentation/common/pdf/print_prebuilt_pdf.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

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

void printPages(QPdfDocument& document, QPrinter& printer) {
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

// A document in memory is normally read at once; should the reader still be busy, the caller waits a
// moment, as it would wait for the dialog anyway.
void waitWhileLoading(QPdfDocument& document) {
    if (document.status() != QPdfDocument::Status::Loading) return;
    QEventLoop loop;
    QObject::connect(&document, &QPdfDocument::statusChanged, &loop, [&loop](QPdfDocument::Status status) {
        if (status != QPdfDocument::Status::Loading) loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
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
    QByteArray data(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    waitWhileLoading(document);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() == 0)
        throw std::runtime_error("The PDF could not be read for printing");

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    printer.setPageLayout(prebuiltPdfPageLayout());
    const PrintDialogRunner& runner = runnerSlot();
    const bool confirmed = runner ? runner(printer) : runSystemDialog(printer);
    if (!confirmed) return false;
    printer.setFullPage(true);
    printPages(document, printer);
    return true;
}

}  // namespace hm
