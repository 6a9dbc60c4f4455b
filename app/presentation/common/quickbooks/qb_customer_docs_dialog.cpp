#include "presentation/common/quickbooks/qb_customer_docs_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/repositories/quickbooks_repository.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/quickbooks/qb_doc_row.h"
#include "presentation/common/quickbooks/qb_only_section.h"
#include "presentation/common/quickbooks/qb_open_button.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

QLabel* qbDocsNotice(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("qbCustomerDocsNotice"));
    label->setWordWrap(true);
    styleLabel(label, TextRole::bodyMedium, AppTheme::current().scheme.onSurfaceVariant);
    return label;
}

}  // namespace

QbCustomerDocsDialog::QbCustomerDocsDialog(state::ProviderContainer& container, QString projectId,
                                           bool showMoney, FormatMoney formatMoney,
                                           std::function<void()> afterImport, QWidget* parent)
    : QDialog(parent)
    , container_(container)
    , projectId_(std::move(projectId))
    , showMoney_(showMoney)
    , formatMoney_(std::move(formatMoney))
    , afterImport_(std::move(afterImport)) {
    setObjectName(QStringLiteral("qbCustomerDocsDialog"));
    setWindowTitle(uiText(&L::qbCustomerDocsTitle, "Customer's QuickBooks"));
    const int windowWidth = parent && parent->window() ? parent->window()->width() : 800;
    setMinimumWidth(windowWidth >= 600 ? 520 : 360);
    setMaximumWidth(windowWidth >= 600 ? 560 : 480);
    auto* column = new QVBoxLayout(this);
    auto* title = new QLabel(windowTitle());
    styleLabel(title, TextRole::titleMedium, {}, 600);
    column->addWidget(title);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setMinimumHeight(220);
    auto* holder = new QWidget;
    body_ = new QVBoxLayout(holder);
    scroll->setWidget(holder);
    column->addWidget(scroll, 1);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(uiText(&L::close, "Close"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    render();
    load();
}

QCoro::Task<> QbCustomerDocsDialog::show(state::ProviderContainer& container, QWidget* context,
                                         std::function<void()> afterImport, QString projectId, bool showMoney,
                                         FormatMoney formatMoney) {
    auto* dialog = new QbCustomerDocsDialog(container, std::move(projectId), showMoney,
                                            std::move(formatMoney), std::move(afterImport), context);
    co_await runDialog(dialog);
}

QCoro::Task<> QbCustomerDocsDialog::load() {
    QPointer<QbCustomerDocsDialog> self(this);
    loading_ = true;
    render();
    std::optional<QbCustomerDocs> docs;
    try {
        const auto repository = container_.read(quickBooksRepositoryProvider());
        auto call = repository->getProjectQuickBooksCustomerDocuments(projectId_);
        docs = co_await std::move(call);
    } catch (...) {
    }
    if (!self) co_return;
    docs_ = std::move(docs);
    loading_ = false;
    render();
}

void QbCustomerDocsDialog::render() {
    clearLayoutLater(body_);
    const QString unreachable =
        uiText(&L::qbRecUnreachable, "Could not read QuickBooks — showing the app side only");
    if (loading_) {
        body_->addWidget(new AppLoader(32), 1, Qt::AlignCenter);
        return;
    }
    if (!docs_) {
        body_->addWidget(qbDocsNotice(unreachable));
    } else if (!docs_->connected) {
        body_->addWidget(qbDocsNotice(uiText(&L::qbRecNotConnected, "QuickBooks is not connected")));
    } else if (!docs_->clientLinked) {
        body_->addWidget(qbDocsNotice(
            uiText(&L::qbCustomerDocsNotLinked, "The client is not linked to a QuickBooks customer")));
    } else if (docs_->documents.empty()) {
        body_->addWidget(qbDocsNotice(
            docs_->quickbooksUnreachable
                ? unreachable
                : uiText(&L::qbCustomerDocsEmpty, "QuickBooks has no documents for this customer")));
    } else {
        if (docs_->quickbooksUnreachable) body_->addWidget(qbDocsNotice(unreachable));
        const bool sandbox = QbOpenButton::sandboxIn(container_);
        for (const QbOnlyRow& row : docs_->documents) {
            body_->addWidget(new QbDocRow(row, showMoney_, formatMoney_, sandbox,
                                          importing_.contains(row.quickbooksId),
                                          [this, row] { importRow(row); }));
        }
    }
    body_->addStretch(1);
}

QCoro::Task<> QbCustomerDocsDialog::importRow(QbOnlyRow row) {
    if (importing_.contains(row.quickbooksId)) co_return;
    QPointer<QbCustomerDocsDialog> self(this);
    const QString id = row.quickbooksId;
    importing_.insert(id);
    render();
    const bool imported = co_await QbOnlySection::importInto(container_, this, projectId_, std::move(row));
    if (!self) co_return;
    if (imported && afterImport_) afterImport_();
    importing_.remove(id);
    if (imported) {
        co_await load();
    } else {
        render();
    }
}

}  // namespace hm
