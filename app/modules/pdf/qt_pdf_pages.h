#pragma once

#include <QByteArray>
#include <memory>

#include "presentation/common/modules/pdf_pages.h"

class QBuffer;
class QPdfDocument;

namespace hm {

// `PdfPages` over Qt's PDF document, reading from its own copy of the bytes.
class QtPdfPages : public PdfPages {
public:
    explicit QtPdfPages(const QByteArray& bytes);
    ~QtPdfPages() override;

    bool isReady() const override;
    int pageCount() const override;
    QSizeF pagePointSize(int page) const override;
    QImage render(int page, QSize pixels) const override;

    QPdfDocument* document() const { return document_.get(); }

private:
    QByteArray bytes_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfDocument> document_;
};

}  // namespace hm
