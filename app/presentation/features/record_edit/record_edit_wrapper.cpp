#include "presentation/features/record_edit/record_edit_wrapper.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

RecordEditWrapper::RecordEditWrapper(QString title, ErrorText errorText, QWidget* parent)
    : QWidget(parent), title_(std::move(title)), errorText_(errorText), body_(new QVBoxLayout(this)) {
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
}

RecordEditWrapper::~RecordEditWrapper() {
    if (subscription_) subscription_->close();
}

void RecordEditWrapper::addTitle() {
    auto* title = new QLabel(title_);
    title->setObjectName(QStringLiteral("RecordEditTitle"));
    title->setContentsMargins(20, 12, 20, 8);
    styleLabel(title, TextRole::titleLarge, AppTheme::current().scheme.onSurface, 600);
    body_->addWidget(title);
}

void RecordEditWrapper::showForm(QWidget* form) {
    clearLayoutLater(body_);
    form_ = form;
    body_->addWidget(form_, 1);
}

void RecordEditWrapper::showLoading() {
    clearLayoutLater(body_);
    addTitle();
    auto* loader = new AppLoader(40);
    loader->setObjectName(QStringLiteral("RecordEditLoader"));
    body_->addWidget(loader, 1, Qt::AlignCenter);
}

void RecordEditWrapper::showError(std::exception_ptr error, std::function<void()> retry) {
    clearLayoutLater(body_);
    addTitle();
    ErrorStateOptions options;
    (errorText_ == ErrorText::title ? options.title : options.message) = friendlyErrorMessage(error);
    options.onRetry = std::move(retry);
    auto* page = new ErrorState(options);
    page->setObjectName(QStringLiteral("RecordEditError"));
    body_->addWidget(page, 1);
}

}  // namespace hm
