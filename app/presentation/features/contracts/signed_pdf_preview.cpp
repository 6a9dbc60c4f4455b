#include "presentation/features/contracts/signed_pdf_preview.h"

#include <QLabel>
#include <QPointer>
#include <QStackedLayout>

#include "core/errors/app_exception.h"
#include "core/log/debug_console.h"
#include "data/state/crm/contracts_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/modules/heavy_module_texts.h"
#include "presentation/common/modules/module_apis.h"
#include "presentation/common/modules/pdf_pages.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {

SignedPdfPreview::SignedPdfPreview(state::ProviderContainer& container, QString contractId, QWidget* parent)
    : QWidget(parent) {
    stack_ = new QStackedLayout(this);
    auto* loaderPage = new QWidget(this);
    auto* loaderLayout = new QStackedLayout(loaderPage);
    auto* loader = new AppLoader(40);
    loaderLayout->addWidget(loader);
    stack_->addWidget(loaderPage);
    loadSignedPdf(container, std::move(contractId));
}

SignedPdfPreview::~SignedPdfPreview() {
    // The view may still be drawing pages of the document: it goes before them.
    if (view_) delete view_->widget();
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
    const PdfModuleApi* pdf = nullptr;
    if (!error && self) {
        pdf = HeavyModules::pdf();
        if (!pdf) {
            debugPrint(QStringLiteral("Signed PDF cannot be shown: ") +
                       HeavyModules::problem(HeavyModules::Module::pdf));
            showFailure(HeavyModuleTexts::missing(uiTexts(), HeavyModules::Module::pdf));
            co_return;
        }
        pages_.reset(pdf->readPages(bytes));
        if (!pages_->isReady())
            error = std::make_exception_ptr(AppException(QStringLiteral("The file is not a readable PDF")));
    }
    if (error) {
        const QString text = QStringLiteral("Error loading signed PDF: ") + friendlyErrorMessage(error);
        debugPrint(text);
        if (self) showFailure(text);
        co_return;
    }
    if (!self) co_return;
    loading_ = false;
    view_ = pdf->createView(pages_.get(), {}, this);
    stack_->addWidget(view_->widget());
    stack_->setCurrentWidget(view_->widget());
}

void SignedPdfPreview::showFailure(const QString& text) {
    loading_ = false;
    error_ = text;
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    styleLabel(label, TextRole::bodyMedium, QColor(0xFFBF2E28));
    stack_->addWidget(label);
    stack_->setCurrentWidget(label);
}

}  // namespace hm
