#include "presentation/features/contracts/signed_pdf_preview.h"

#include <QBuffer>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QStackedLayout>

#include "core/errors/app_exception.h"
#include "core/log/debug_console.h"
#include "data/state/crm/contracts_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/theme/text_styles.h"

namespace hm {

SignedPdfPreview::SignedPdfPreview(state::ProviderContainer& container, QString contractId, QWidget* parent)
    : QWidget(parent), buffer_(new QBuffer(this)), document_(new QPdfDocument(this)) {
    stack_ = new QStackedLayout(this);
    auto* loaderPage = new QWidget(this);
    auto* loaderLayout = new QStackedLayout(loaderPage);
    auto* loader = new AppLoader(40);
    loaderLayout->addWidget(loader);
    stack_->addWidget(loaderPage);
    view_ = new QPdfView(this);
    view_->setDocument(document_);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    stack_->addWidget(view_);
    loadSignedPdf(container, std::move(contractId));
}

SignedPdfPreview::~SignedPdfPreview() {
    // The view may still be drawing pages of the document, which still reads the buffer: children go in the
    // order they were made (buffer, document, view), so take them apart from the view down first.
    view_->setDocument(nullptr);
    document_->close();
    buffer_->close();
}

QCoro::Task<void> SignedPdfPreview::loadSignedPdf(state::ProviderContainer& container, QString contractId) {
    QPointer<SignedPdfPreview> self(this);
    std::exception_ptr error;
    QByteArray bytes;
    try {
        auto call = fetchSignedContractPdf(container, contractId);
        bytes = co_await std::move(call);
    } catch (...) {
        error = std::current_exception();
    }
    if (!error && self) {
        buffer_->setData(bytes);
        buffer_->open(QIODevice::ReadOnly);
        document_->load(buffer_);
        if (document_->status() == QPdfDocument::Status::Error)
            error = std::make_exception_ptr(AppException(QStringLiteral("The file is not a readable PDF")));
    }
    if (error) {
        const QString text = QStringLiteral("Error loading signed PDF: ") + friendlyErrorMessage(error);
        debugPrint(text);
        if (!self) co_return;
        loading_ = false;
        error_ = text;
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        styleLabel(label, TextRole::bodyMedium, QColor(0xFFBF2E28));
        stack_->addWidget(label);
        stack_->setCurrentWidget(label);
        co_return;
    }
    if (!self) co_return;
    loading_ = false;
    stack_->setCurrentWidget(view_);
}

}  // namespace hm
