#pragma once

#include <QMargins>

class QWidget;

namespace hm {

class PdfPages;

// Pages of a PDF shown one after another, made by the PDF module. It is a widget owned by its parent; the
// pages it shows must outlive it.
class PdfPagesView {
public:
    struct Options {
        // Each page as wide as the view; otherwise at the zoom factor given.
        bool fitToWidth = true;
        int pageSpacing = 3;
    };

    virtual ~PdfPagesView() = default;
    virtual QWidget* widget() = 0;
    virtual const PdfPages* pages() const = 0;
    virtual void setZoomFactor(double factor) = 0;
    virtual void setDocumentMargins(const QMargins& margins) = 0;
};

}  // namespace hm
