#pragma once

#include <QImage>
#include <QSizeF>

namespace hm {

// The pages of one PDF document, read by the PDF module from bytes held in memory.
class PdfPages {
public:
    virtual ~PdfPages() = default;
    // Read without error.
    virtual bool isReady() const = 0;
    virtual int pageCount() const = 0;
    virtual QSizeF pagePointSize(int page) const = 0;
    virtual QImage render(int page, QSize pixels) const = 0;
};

}  // namespace hm
