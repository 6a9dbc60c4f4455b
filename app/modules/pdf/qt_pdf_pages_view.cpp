#include "modules/pdf/qt_pdf_pages_view.h"

#include "modules/pdf/qt_pdf_pages.h"

namespace hm {

QtPdfPagesView::QtPdfPagesView(const QtPdfPages* pages, const Options& options, QWidget* parent)
    : QPdfView(parent), pages_(pages) {
    setDocument(pages_->document());
    setPageMode(QPdfView::PageMode::MultiPage);
    setZoomMode(options.fitToWidth ? QPdfView::ZoomMode::FitToWidth : QPdfView::ZoomMode::Custom);
    setPageSpacing(options.pageSpacing);
}

QtPdfPagesView::~QtPdfPagesView() {
    // The view may still be drawing pages of the document: it lets go of it before anything else goes.
    setDocument(nullptr);
}

const PdfPages* QtPdfPagesView::pages() const {
    return pages_;
}

void QtPdfPagesView::setZoomFactor(double factor) {
    QPdfView::setZoomFactor(factor);
}

void QtPdfPagesView::setDocumentMargins(const QMargins& margins) {
    QPdfView::setDocumentMargins(margins);
}

}  // namespace hm
