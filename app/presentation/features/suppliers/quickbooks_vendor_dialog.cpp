#include "presentation/features/suppliers/quickbooks_vendor_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/async/debouncer.h"
#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/quickbooks_repository.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/json_map_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/suppliers/quickbooks_vendor_rows.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

struct QuickBooksVendorDialog::Rows {
    QList<Json> results;
    std::optional<Json> chosen;
};

QuickBooksVendorDialog::QuickBooksVendorDialog(state::ProviderContainer& container,
                                               QuickBooksVendorDialogOptions options, QWidget* parent)
    : QDialog(parent)
    , container_(container)
    , options_(std::move(options))
    , line_(new QLineEdit)
    , resultsHost_(new QVBoxLayout)
    , debouncer_(new Debouncer(
          std::chrono::milliseconds(500), [this] { search(pendingText_); }, this))
    , rows_(std::make_unique<Rows>()) {
    using L = AppLocalizations;
    setObjectName(QStringLiteral("quickBooksVendorDialog"));
    setWindowTitle(options_.title);
    const int width = parent && parent->window()->width() >= 600 ? 680 : 400;
    resize(width, 350 + 110);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(options_.title);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    layout->addWidget(title);
    line_->setObjectName(QStringLiteral("quickBooksVendorSearch"));
    line_->setPlaceholderText(uiText(&L::searchQuickBooksVendors, "Search QuickBooks vendors"));
    line_->addAction(glyphIcon(Glyph::search, 18, hmColors(this)[u"muted"]), QLineEdit::LeadingPosition);
    connect(line_, &QLineEdit::textEdited, this, [this](const QString& text) {
        pendingText_ = text;
        debouncer_->restart();
    });
    layout->addWidget(line_);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumHeight(300);
    auto* inner = new QWidget;
    inner->setLayout(resultsHost_);
    resultsHost_->setContentsMargins(0, 0, 0, 0);
    resultsHost_->setSpacing(0);
    scroll->setWidget(inner);
    layout->addWidget(scroll, 1);
    auto* buttons = new QDialogButtonBox;
    auto* cancel = buttons->addButton(uiText(&L::cancel, "Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("quickBooksVendorCancel"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    renderResults();
    // The first search runs at once while the field stays empty.
    search(options_.firstSearch);
}

QuickBooksVendorDialog::~QuickBooksVendorDialog() {
    debouncer_->cancel();
}

const QList<Json>& QuickBooksVendorDialog::results() const {
    return rows_->results;
}

const std::optional<Json>& QuickBooksVendorDialog::chosen() const {
    return rows_->chosen;
}

void QuickBooksVendorDialog::choose(int row) {
    if (row < 0 || row >= rows_->results.size()) return;
    rows_->chosen = rows_->results.at(row);
    accept();
}

QCoro::Task<> QuickBooksVendorDialog::search(QString text) {
    if (text.isEmpty() && !options_.emptySearchListsAll) {
        rows_->results.clear();
        renderResults();
        co_return;
    }
    QPointer<QuickBooksVendorDialog> self(this);
    const quint64 generation = ++generation_;
    loading_ = true;
    error_.reset();
    renderResults();
    const auto repository = container_.read(quickBooksRepositoryProvider());
    std::optional<QString> searchText;
    if (!text.isEmpty()) searchText = text;
    try {
        const Json answer = co_await repository->browseData(QStringLiteral("vendors"), 20, searchText);
        // An older search answering after a newer one started is dropped.
        if (!self || generation != generation_) co_return;
        rows_->results = quickBooksVendorRows(answer);
    } catch (...) {
        if (!self || generation != generation_) co_return;
        error_ = friendlyErrorMessage(std::current_exception());
    }
    loading_ = false;
    renderResults();
}

void QuickBooksVendorDialog::renderResults() {
    using L = AppLocalizations;
    clearLayoutLater(resultsHost_);
    const HmColors& colors = hmColors(this);
    if (loading_) {
        resultsHost_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        return;
    }
    const auto centred = [this](const QString& text, const QColor& color) {
        auto* label = new QLabel(text);
        label->setObjectName(QStringLiteral("quickBooksVendorMessage"));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        styleLabel(label, TextRole::bodySmall, color);
        resultsHost_->addWidget(label, 1);
    };
    if (error_) {
        centred(*error_, colors[u"danger"]);
        return;
    }
    if (rows_->results.isEmpty()) {
        centred(uiText(&L::noQuickBooksVendorsFound, "No QuickBooks vendors found"), colors[u"muted"]);
        return;
    }
    for (int i = 0; i < rows_->results.size(); ++i) {
        if (i > 0) {
            auto* line = new QFrame;
            line->setFixedHeight(1);
            line->setStyleSheet(QStringLiteral("background: %1;").arg(colors[u"line"].name()));
            resultsHost_->addWidget(line);
        }
        QWidget* row = quickBooksVendorRowView(rows_->results.at(i), options_.showLinkedWarning, this);
        auto* tap = new TappableRow;
        auto* tapLayout = new QVBoxLayout(tap);
        tapLayout->setContentsMargins(0, 0, 0, 0);
        tapLayout->addWidget(row);
        connect(tap, &TappableRow::clicked, this, [this, i] { choose(i); });
        tap->setObjectName(QStringLiteral("quickBooksVendorRow%1").arg(i));
        resultsHost_->addWidget(tap);
    }
    resultsHost_->addStretch(1);
}

QuickBooksVendorDialogOptions linkVendorOptions(const QString& supplierName) {
    QuickBooksVendorDialogOptions options;
    options.title = uiText(&AppLocalizations::linkToQuickBooks, "Link to QuickBooks");
    options.firstSearch = supplierName;
    return options;
}

QCoro::Task<std::optional<Json>> chooseQuickBooksVendor(QWidget* context, state::ProviderContainer& container,
                                                        QuickBooksVendorDialogOptions options) {
    auto* dialog = new QuickBooksVendorDialog(container, std::move(options), context);
    std::optional<Json> chosen;
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, &chosen] { chosen = dialog->chosen(); });
    co_await runDialog(dialog);
    co_return chosen;
}

QString quickBooksVendorIdOf(const Json& vendor) {
    return jsonMapText(vendor, "id");
}

}  // namespace hm
