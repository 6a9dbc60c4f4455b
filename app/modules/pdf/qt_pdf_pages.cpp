#include "modules/pdf/qt_pdf_pages.h"

#include <QBuffer>
#include <QEventLoop>
#include <QPdfDocument>
#include <QTimer>

namespace hm {

QtPdfPages::QtPdfPages(const QByteArray& bytes)
    : bytes_(bytes)
    , buffer_(std::make_unique<QBuffer>(&bytes_))
    , document_(std::make_unique<QPdfDocument>()) {
    buffer_->open(QIODevice::ReadOnly);
    document_->load(buffer_.get());
    // A document in memory is normally read at once; should the reader still be busy, the caller waits a
    // moment, as it would wait for the pages anyway.
    if (document_->status() != QPdfDocument::Status::Loading) return;
    QEventLoop loop;
    QObject::connect(document_.get(), &QPdfDocument::statusChanged, &loop,
                     [&loop](QPdfDocument::Status status) {
                         if (status != QPdfDocument::Status::Loading) loop.quit();
                     });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
}

QtPdfPages::~QtPdfPages() {
    document_->close();
    buffer_->close();
}

bool QtPdfPages::isReady() const {
    return document_->status() == QPdfDocument::Status::Ready;
}

int QtPdfPages::pageCount() const {
    return document_->pageCount();
}

QSizeF QtPdfPages::pagePointSize(int page) const {
    return document_->pagePointSize(page);
}

QImage QtPdfPages::render(int page, QSize pixels) const {
    return document_->render(page, pixels);
}

}  // namespace hm
