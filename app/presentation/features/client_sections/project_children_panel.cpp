#include "presentation/features/client_sections/project_children_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/crm/client_record_lists_state.h"
#include "data/state/crm/contracts_state.h"
#include "data/state/crm/quote_lookups.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/document_looks.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/client_sections/section_widgets.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QString statusAndAmount(const QString& status, double total, const SectionFormats& formats) {
    return status + QStringLiteral(" · ") + formats.amount(total);
}

}  // namespace

JobDocumentTile ProjectChildrenPanel::contractTile(const Contract& contract) {
    const QString number = contract.number.value_or(QString());
    return {Glyph::description, document_look::contractColor(contract.status),
            number.isEmpty() ? contract.title : number, document_look::contractTitleLabel(contract.status),
            QStringLiteral("/contracts/detail?id=") + contract.id};
}

JobDocumentTile ProjectChildrenPanel::quoteTile(const Quote& quote, const SectionFormats& formats) {
    return {Glyph::requestQuote, document_look::quoteColor(quote.status),
            document_look::numberOrShortId(quote.number, quote.id),
            statusAndAmount(document_look::capitalName(quote.status), quote.total, formats),
            QStringLiteral("/quotes/detail/") + quote.id};
}

JobDocumentTile ProjectChildrenPanel::orderTile(const Order& order, const SectionFormats& formats) {
    return {Glyph::shoppingCart, document_look::orderColor(order.paymentStatus),
            document_look::numberOrShortId(order.number, order.id),
            statusAndAmount(document_look::capitalName(order.paymentStatus), order.total, formats),
            QStringLiteral("/orders/detail/") + order.id};
}

JobDocumentTile ProjectChildrenPanel::invoiceTile(const Invoice& invoice, const SectionFormats& formats) {
    return {Glyph::receipt, document_look::invoiceColor(invoice.status), invoice.invoiceNumber,
            statusAndAmount(document_look::capitalName(invoice.status), invoice.total, formats),
            QStringLiteral("/invoices/detail/") + invoice.id};
}

ProjectChildrenPanel::ProjectChildrenPanel(state::ProviderContainer& container, QString projectId,
                                           QWidget* parent)
    : QWidget(parent), container_(container), projectId_(std::move(projectId)) {
    setObjectName(QStringLiteral("ProjectChildrenPanel"));
    body_ = new QVBoxLayout(this);
    body_->setContentsMargins(12, 4, 12, 12);
    body_->setSpacing(6);
    auto* watcher = new state::Watcher(this);
    const auto again = [this](const auto&) { render(); };
    watcher->watch(container_, projectContractListProvider(projectId_), again, false);
    watcher->watch(container_, quotesListProvider(QuotesListKey{QString(), projectId_}), again, false);
    watcher->watch(container_, projectOrdersProvider(projectId_), again, false);
    watcher->watch(container_, projectInvoicesProvider(projectId_), again, false);
    watcher->watch(container_, userSettingsProvider, again, false);
    watcher->watch(container_, financialVisibilityProvider, again, false);
    render();
}

QWidget* ProjectChildrenPanel::tileWidget(const JobDocumentTile& tile) {
    const ThemeData& theme = AppTheme::current();
    const QString route = tile.route;
    auto* frame = new ClickableFrame([route] { navigateFromShell(route, true); }, this);
    frame->setObjectName(QStringLiteral("JobDocumentTile"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(10);
    row->addWidget(tintedIconSquare(tile.icon, tile.color, frame, 32));
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    auto* title = new QLabel(tile.title, frame);
    styleLabel(title, TextRole::bodyMedium, {}, QFont::Bold);
    column->addWidget(title);
    auto* subtitle = new QLabel(tile.subtitle, frame);
    styleLabel(subtitle, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
    column->addWidget(subtitle);
    row->addLayout(column, 1);
    row->addWidget(glyphLabel(Glyph::chevronRight, 18, theme.scheme.onSurfaceVariant, frame));
    return frame;
}

void ProjectChildrenPanel::render() {
    clearLayoutLater(body_);
    const ThemeData& theme = AppTheme::current();
    const SectionFormats formats = SectionFormats::read(container_);
    // One titled block per kind of document; `tiles` turns the loaded list into its lines.
    const auto block = [&](char16_t icon, const QString& title, const QString& emptyText, const auto& value,
                           const auto& tileOf) {
        auto* heading = new QWidget(this);
        heading->setObjectName(QStringLiteral("JobDocumentsHeading"));
        auto* line = new QHBoxLayout(heading);
        line->setContentsMargins(0, 6, 0, 2);
        line->setSpacing(6);
        line->addWidget(glyphLabel(icon, 18, theme.scheme.primary, heading));
        const auto* list = value.valueOrNull();
        auto* text = new QLabel(
            list ? title + QStringLiteral(" (") + QString::number(list->size()) + QStringLiteral(")") : title,
            heading);
        styleLabel(text, TextRole::titleSmall, theme.scheme.primary, QFont::Bold);
        line->addWidget(text, 1);
        body_->addWidget(heading);
        if (list) {
            if (list->isEmpty()) {
                auto* empty = new QLabel(emptyText, this);
                styleLabel(empty, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
                QFont font = empty->font();
                font.setItalic(true);
                empty->setFont(font);
                body_->addWidget(empty);
            }
            for (const auto& item : *list) body_->addWidget(tileWidget(tileOf(item)));
        } else if (value.hasError()) {
            auto* failed = new QLabel(QStringLiteral("Error loading"), this);
            failed->setObjectName(QStringLiteral("JobDocumentsError"));
            styleLabel(failed, TextRole::bodySmall, theme.scheme.error);
            body_->addWidget(failed);
        } else {
            body_->addWidget(centeredLoader(this, 18), 0, Qt::AlignLeft);
        }
    };
    block(Glyph::description, uiText(&AppLocalizations::contracts, "Contracts"),
          uiText(&AppLocalizations::noContractsYet, "No contracts yet"),
          container_.read(projectContractListProvider(projectId_)),
          [](const Contract& contract) { return contractTile(contract); });
    block(Glyph::requestQuote, uiText(&AppLocalizations::quotes, "Estimates"),
          uiText(&AppLocalizations::noQuotesYet, "No estimates yet"),
          container_.read(quotesListProvider(QuotesListKey{QString(), projectId_})),
          [&formats](const Quote& quote) { return quoteTile(quote, formats); });
    block(Glyph::shoppingCart, uiText(&AppLocalizations::orders, "Orders"),
          uiText(&AppLocalizations::noOrdersYet, "No orders yet"),
          container_.read(projectOrdersProvider(projectId_)),
          [&formats](const Order& order) { return orderTile(order, formats); });
    block(Glyph::receipt, uiText(&AppLocalizations::invoices, "Invoices"),
          uiText(&AppLocalizations::noInvoicesYet, "No invoices yet"),
          container_.read(projectInvoicesProvider(projectId_)),
          [&formats](const Invoice& invoice) { return invoiceTile(invoice, formats); });
}

}  // namespace hm
