// The PDF viewer's plug-in library: the application loads it the first time pages are shown or printed.
#include <QtGlobal>

#include "modules/pdf/qt_pdf_pages.h"
#include "modules/pdf/qt_pdf_pages_view.h"
#include "presentation/common/modules/module_apis.h"

namespace {

hm::PdfPages* readQtPdfPages(const QByteArray& bytes) {
    return new hm::QtPdfPages(bytes);
}

// Only pages this library read are ever handed back to it.
hm::PdfPagesView* createQtPdfPagesView(const hm::PdfPages* pages, const hm::PdfPagesView::Options& options,
                                       QWidget* parent) {
    return new hm::QtPdfPagesView(static_cast<const hm::QtPdfPages*>(pages), options, parent);
}

const hm::PdfModuleApi kPdfModuleApi{hm::kHeavyModuleApiVersion, &readQtPdfPages, &createQtPdfPagesView};

}  // namespace

extern "C" Q_DECL_EXPORT const hm::PdfModuleApi* hm_pdf_module_api() {
    return &kPdfModuleApi;
}
