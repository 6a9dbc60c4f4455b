#include "presentation/features/suppliers/price_list_supplier_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/async/debouncer.h"
#include "core/state/provider_container.h"
#include "data/repositories/supplier_repository.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/suppliers/supplier_list_filter.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

PriceListSupplierDialog::PriceListSupplierDialog(state::ProviderContainer& container, QWidget* parent)
    : QDialog(parent)
    , container_(container)
    , resultsHost_(new QVBoxLayout)
    , debouncer_(new Debouncer(
          std::chrono::milliseconds(500), [this] { search(pendingText_); }, this)) {
    using L = AppLocalizations;
    setObjectName(QStringLiteral("priceListSupplierDialog"));
    const QString title = uiText(&L::selectFromExistingSuppliers, "Select supplier from price list");
    setWindowTitle(title);
    resize(parent && parent->window()->width() >= 600 ? 520 : 400, 400 + 110);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title);
    styleLabel(heading, TextRole::titleLarge, {}, QFont::DemiBold);
    layout->addWidget(heading);
    auto* line = new QLineEdit;
    line->setObjectName(QStringLiteral("priceListSupplierSearch"));
    line->setPlaceholderText(uiText(&L::searchSuppliers, "Search suppliers..."));
    line->addAction(glyphIcon(Glyph::search, 18, hmColors(this)[u"muted"]), QLineEdit::LeadingPosition);
    connect(line, &QLineEdit::textEdited, this, [this](const QString& text) {
        pendingText_ = text;
        debouncer_->restart();
    });
    layout->addWidget(line);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumHeight(300);
    auto* inner = new QWidget;
    inner->setLayout(resultsHost_);
    resultsHost_->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(inner);
    layout->addWidget(scroll, 1);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(uiText(&L::cancel, "Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    search(QString());
}

PriceListSupplierDialog::~PriceListSupplierDialog() {
    debouncer_->cancel();
}

void PriceListSupplierDialog::choose(int row) {
    if (row < 0 || row >= results_.size()) return;
    chosen_ = results_.at(row);
    accept();
}

QCoro::Task<> PriceListSupplierDialog::search(QString text) {
    QPointer<PriceListSupplierDialog> self(this);
    loading_ = true;
    renderResults();
    const auto repository = container_.read(supplierRepositoryProvider());
    std::optional<QString> searchText;
    if (!text.isEmpty()) searchText = text;
    try {
        QList<Supplier> found = co_await repository->getSuppliersFromPricing(searchText);
        if (!self) co_return;
        results_ = std::move(found);
    } catch (...) {
        // The rows stay as they were; the next keystroke searches again.
    }
    if (!self) co_return;
    loading_ = false;
    renderResults();
}

void PriceListSupplierDialog::renderResults() {
    using L = AppLocalizations;
    clearLayoutLater(resultsHost_);
    const HmColors& colors = hmColors(this);
    if (loading_) {
        resultsHost_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        return;
    }
    if (results_.isEmpty()) {
        auto* none = new QLabel(uiText(&L::noSuppliersFound, "No suppliers registered"));
        none->setAlignment(Qt::AlignCenter);
        styleLabel(none, TextRole::bodySmall, colors[u"muted"]);
        resultsHost_->addWidget(none, 1);
        return;
    }
    for (int i = 0; i < results_.size(); ++i) {
        const Supplier& supplier = results_.at(i);
        auto* row = new TappableRow;
        row->setObjectName(QStringLiteral("priceListSupplierRow%1").arg(i));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 6, 8, 6);
        line->addWidget(new UserAvatar(supplier.logoUrl.value_or(QString()), supplier.name, 18));
        auto* column = new QVBoxLayout;
        auto* name = new QLabel(supplier.name);
        name->setTextFormat(Qt::PlainText);
        styleLabel(name, TextRole::bodyMedium, {}, QFont::Medium);
        column->addWidget(name);
        if (!supplier.categories.isEmpty()) {
            auto* categories = new QLabel(supplierCategoriesLabel(uiTexts(), supplier));
            styleLabel(categories, TextRole::bodySmall, colors[u"muted"]);
            column->addWidget(categories);
        }
        line->addLayout(column, 1);
        connect(row, &TappableRow::clicked, this, [this, i] { choose(i); });
        resultsHost_->addWidget(row);
    }
    resultsHost_->addStretch(1);
}

QCoro::Task<std::optional<Supplier>> choosePriceListSupplier(QWidget* context,
                                                             state::ProviderContainer& container) {
    auto* dialog = new PriceListSupplierDialog(container, context);
    std::optional<Supplier> chosen;
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, &chosen] { chosen = dialog->chosen(); });
    co_await runDialog(dialog);
    co_return chosen;
}

}  // namespace hm
