#include "presentation/features/billing/open_invoice_picker.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "data/state/billing/billing_state.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/forms/search_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QString joinedPresent(std::initializer_list<std::optional<QString>> parts) {
    QStringList present;
    for (const auto& part : parts)
        if (part && !part->isEmpty() && !present.contains(*part)) present << *part;
    return present.join(QStringLiteral(" · "));
}

}  // namespace

QString invoiceSplitLabel(const Invoice& invoice) {
    return joinedPresent({invoice.invoiceNumber, invoice.projectCode, invoice.projectName});
}

OpenInvoicePicker::OpenInvoicePicker(Load load, CurrencyFormatContext money, QString initialSearch,
                                     std::function<void(const Invoice&)> onPick, QWidget* parent)
    : QWidget(parent)
    , load_(std::move(load))
    , money_(std::move(money))
    , initialSearch_(std::move(initialSearch))
    , onPick_(std::move(onPick))
    , results_(new QVBoxLayout) {
    using L = AppLocalizations;
    setObjectName(QStringLiteral("openInvoicePicker"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 16);
    layout->addWidget(AppBottomSheet::dragHandle(), 0, Qt::AlignHCenter);
    auto* title = new QLabel(uiText(&L::splitChooseInvoice, "Choose an invoice"));
    styleLabel(title, TextRole::titleMedium);
    layout->addWidget(title);
    searchField_ = new SearchField(
        [this](const QString& text) {
            pending_ = text.trimmed();
            delay_.start();
        },
        uiText(&L::searchInvoices, "Search invoices..."), initialSearch_);
    layout->addWidget(searchField_);
    layout->addLayout(results_, 1);
    delay_.setSingleShot(true);
    delay_.setInterval(kSearchDelayMs);
    connect(&delay_, &QTimer::timeout, this, [this] { reload(pending_); });
    reload(initialSearch_);
}

QLineEdit* OpenInvoicePicker::searchLine() const {
    return static_cast<SearchField*>(searchField_)->lineEdit();
}

QCoro::Task<> OpenInvoicePicker::reload(QString search) {
    QPointer<OpenInvoicePicker> self(this);
    const int generation = ++generation_;
    loading_ = true;
    invoices_.clear();
    renderResults(nullptr);
    std::exception_ptr failure;
    QList<Invoice> found;
    try {
        found = co_await load_(search);
    } catch (...) {
        failure = std::current_exception();
    }
    // A later search started meanwhile: its answer is the one to show.
    if (!self || generation != generation_) co_return;
    loading_ = false;
    invoices_ = failure ? QList<Invoice>() : found;
    renderResults(failure);
}

void OpenInvoicePicker::renderResults(const std::exception_ptr& failure) {
    using L = AppLocalizations;
    clearLayoutLater(results_);
    if (loading_) {
        results_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        return;
    }
    if (failure) {
        ErrorStateOptions error;
        error.message = friendlyErrorMessage(failure);
        // Retry repeats the sheet's first search, whatever the field shows now.
        error.onRetry = [this] { reload(initialSearch_); };
        results_->addWidget(new ErrorState(error), 1);
        return;
    }
    if (invoices_.isEmpty()) {
        EmptyStateOptions empty;
        empty.icon = Glyph::receipt;
        empty.title = uiText(&L::noInvoicesFound, "No invoices found");
        results_->addWidget(new EmptyState(empty), 1);
        return;
    }
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("openInvoiceList"));
    for (const Invoice& invoice : invoices_) {
        const QString payer = joinedPresent({invoice.accountName, invoice.clientName});
        auto* item = new QListWidgetItem(invoiceSplitLabel(invoice) + QLatin1Char('\n') + payer +
                                         QLatin1Char('\t') + money_.format(invoice.balanceDue(), 2));
        item->setData(Qt::UserRole, invoice.id);
        list->addItem(item);
    }
    connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const QString id = item->data(Qt::UserRole).toString();
        for (const Invoice& invoice : invoices_)
            if (invoice.id == id && onPick_) onPick_(invoice);
    });
    results_->addWidget(list, 1);
}

QCoro::Task<std::optional<Invoice>> showOpenInvoicePicker(QWidget* context,
                                                          state::ProviderContainer& container,
                                                          CurrencyFormatContext money,
                                                          QSet<QString> excludedIds, QString initialSearch) {
    auto chosen = std::make_shared<std::optional<Invoice>>();
    state::ProviderContainer* source = &container;
    const auto load = [source, excludedIds](QString search) {
        return openInvoicesMatching(*source, search, excludedIds);
    };
    const std::optional<QVariant> answer = co_await AppBottomSheet::show(
        context, [load, money, initialSearch, chosen](AppBottomSheet* sheet) -> QWidget* {
            return new OpenInvoicePicker(load, money, initialSearch, [sheet, chosen](const Invoice& invoice) {
                *chosen = invoice;
                sheet->finish(QVariant(invoice.id));
            });
        });
    if (!answer) co_return std::nullopt;
    co_return *chosen;
}

}  // namespace hm
