#pragma once

#include <QPdfView>

#include "presentation/common/modules/pdf_pages_view.h"

namespace hm {

class QtPdfPages;

// `PdfPagesView` over Qt's PDF view: every page, one under the other.
class QtPdfPagesView : public QPdfView, public PdfPagesView {
public:
    QtPdfPagesView(const QtPdfPages* pages, const Options& options, QWidget* parent);
    ~QtPdfPagesView() override;

    QWidget* widget() override { return this; }
    const PdfPages* pages() const override;
    void setZoomFactor(double factor) override;
    void setDocumentMargins(const QMargins& margins) override;

private:
    const QtPdfPages* pages_;
};

}  // namespace hm
