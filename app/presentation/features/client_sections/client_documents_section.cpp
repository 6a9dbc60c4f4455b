#include "presentation/features/client_sections/client_documents_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/state/error_text.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/utils/date_formatter.h"
#include "data/json/json.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/crm/client_record_lists_state.h"
#include "data/state/crm/contracts_state.h"
#include "data/state/crm/quote_lookups.h"
#include "presentation/common/cards/project_code_badge.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/document_looks.h"
#include "presentation/features/client_sections/section_glyphs.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/client_sections/section_widgets.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr int kTabAreaHeight = 300;

QString text(const std::optional<QString>& value) {
    return value.value_or(QString());
}

// A text member of an embedded record kept as sent.
QString embeddedText(const std::optional<JsonValue>& record, const char* key) {
    if (!record || !record->isObject()) return {};
    const Json& object = record->get();
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    return QString::fromStdString(it->get<std::string>());
}

QWidget* rowWidget(const DocumentRow& row, QWidget* parent) {
    const ThemeData& theme = AppTheme::current();
    const QString route = row.route;
    auto* frame = new ClickableFrame(
        [route] {
            if (!route.isEmpty()) navigateFromShell(route, true);
        },
        parent);
    frame->setObjectName(QStringLiteral("DocumentRow"));
    auto* line = new QHBoxLayout(frame);
    line->setContentsMargins(4, 8, 4, 8);
    line->setSpacing(10);
    line->addWidget(tintedIconSquare(row.icon, row.color, frame, 36));
    auto* column = new QVBoxLayout();
    column->setSpacing(2);
    auto* top = new QHBoxLayout();
    top->setSpacing(6);
    if (!row.code.isEmpty()) top->addWidget(new ProjectCodeBadge(row.code, false, frame));
    auto* number = new QLabel(row.number, frame);
    number->setObjectName(QStringLiteral("DocumentNumber"));
    number->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    number->setMinimumWidth(40);
    styleLabel(number, TextRole::bodyMedium, {}, QFont::DemiBold);
    top->addWidget(number, 1);
    column->addLayout(top);
    if (!row.subtitle.isEmpty()) {
        auto* subtitle = new QLabel(row.subtitle, frame);
        subtitle->setObjectName(QStringLiteral("DocumentSubtitle"));
        subtitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        styleLabel(subtitle, TextRole::bodySmall, theme.scheme.onSurfaceVariant);
        column->addWidget(subtitle);
    }
    line->addLayout(column, 1);
    auto* right = new QVBoxLayout();
    right->setSpacing(4);
    if (row.amount) {
        auto* amount = new QLabel(*row.amount, frame);
        amount->setObjectName(QStringLiteral("DocumentAmount"));
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        styleLabel(amount, TextRole::bodyMedium, {}, QFont::DemiBold);
        right->addWidget(amount, 0, Qt::AlignRight);
    }
    auto* pill = new QLabel(row.status, frame);
    pill->setObjectName(QStringLiteral("DocumentStatus"));
    pill->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border-radius: 6px; padding: 1px 6px; "
                       "font-size: 10pt; font-weight: 600; }")
            .arg(row.color.name(), cssRgba(row.color, 0.12)));
    // The pill keeps its own height when no amount stands above it.
    pill->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    right->addWidget(pill, 0, Qt::AlignRight | Qt::AlignVCenter);
    line->addLayout(right);
    line->addWidget(glyphLabel(Glyph::chevronRight, 18, theme.scheme.onSurfaceVariant, frame));
    return frame;
}

QWidget* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1; border: none;")
                            .arg(AppTheme::current().scheme.outlineVariant.name()));
    return line;
}

// One tab: a scrolling list that follows `provider`, with its wait mark, failure line and empty state.
template <class P, class RowOf>
QWidget* listTab(state::ProviderContainer& container, P provider, char16_t emptyIcon, QString emptyText,
                 RowOf rowOf, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* list = new QVBoxLayout(content);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    scroll->setWidget(content);
    const auto render = [&container, provider, emptyIcon, emptyText, rowOf, list, content] {
        clearLayoutLater(list);
        const ThemeData& theme = AppTheme::current();
        const auto value = container.read(provider);
        const auto* items = value.valueOrNull();
        if (!items && value.hasError()) {
            auto* failed =
                new QLabel(QStringLiteral("Error: ") + state::errorMessageOf(value.error()), content);
            failed->setObjectName(QStringLiteral("DocumentsTabError"));
            failed->setWordWrap(true);
            failed->setAlignment(Qt::AlignCenter);
            styleLabel(failed, TextRole::bodyMedium, theme.scheme.error);
            list->addStretch(1);
            list->addWidget(failed);
            list->addStretch(1);
            return;
        }
        if (!items) {
            list->addStretch(1);
            list->addWidget(centeredLoader(content));
            list->addStretch(1);
            return;
        }
        if (items->isEmpty()) {
            auto* empty = new QWidget(content);
            empty->setObjectName(QStringLiteral("DocumentsTabEmpty"));
            auto* column = new QVBoxLayout(empty);
            column->setSpacing(8);
            column->addWidget(glyphLabel(emptyIcon, 40, theme.scheme.outline, empty), 0, Qt::AlignHCenter);
            auto* label = new QLabel(emptyText, empty);
            styleLabel(label, TextRole::bodyMedium, theme.scheme.onSurfaceVariant);
            QFont font = label->font();
            font.setItalic(true);
            label->setFont(font);
            column->addWidget(label, 0, Qt::AlignHCenter);
            list->addStretch(1);
            list->addWidget(empty);
            list->addStretch(1);
            return;
        }
        const SectionFormats formats = SectionFormats::read(container);
        bool first = true;
        for (const auto& item : *items) {
            if (!first) list->addWidget(divider(content));
            first = false;
            list->addWidget(rowWidget(rowOf(item, formats), content));
        }
        list->addStretch(1);
    };
    auto* watcher = new state::Watcher(scroll);
    watcher->watch(
        container, provider, [render](const auto&) { render(); }, false);
    watcher->watch(
        container, userSettingsProvider, [render](const auto&) { render(); }, false);
    watcher->watch(
        container, financialVisibilityProvider, [render](const auto&) { render(); }, false);
    render();
    return scroll;
}

}  // namespace

QStringList ClientDocumentsSection::tabPermissions() {
    return {QStringLiteral("invoices.view"), QStringLiteral("crm.view_quotes"), QStringLiteral("orders.view"),
            QStringLiteral("payments.view")};
}

DocumentRow ClientDocumentsSection::invoiceRow(const Invoice& invoice, const SectionFormats& formats) {
    DocumentRow row;
    row.icon = Glyph::receipt;
    row.number = invoice.invoiceNumber;
    row.code = text(invoice.projectCode);
    const QString due =
        uiTexts().dueDate(DateFormatter::format(invoice.dueDate.toQDateTime(), formats.viewLocale));
    const QString job = text(invoice.projectName);
    row.subtitle = job.isEmpty() ? due : job + QStringLiteral(" • ") + due;
    row.amount = formats.amount(invoice.total);
    if (invoice.isOverdue()) {
        row.status = uiText(&AppLocalizations::invoiceStatusOverdue, "Overdue").toUpper();
        row.color = QColor::fromRgba(document_look::kOverdueInvoiceRed);
    } else {
        row.status = document_look::capitalName(invoice.status);
        row.color = document_look::invoiceColor(invoice.status);
    }
    row.route = QStringLiteral("/invoices/detail/") + invoice.id;
    return row;
}

DocumentRow ClientDocumentsSection::quoteRow(const Quote& quote, const SectionFormats& formats) {
    DocumentRow row;
    row.icon = Glyph::requestQuote;
    row.number = document_look::numberOrShortId(quote.number, quote.id);
    if (quote.project) {
        row.subtitle = text(quote.project->title);
        row.code = text(quote.project->code);
    }
    row.amount = formats.amount(quote.total);
    row.status = document_look::capitalName(quote.status);
    row.color = document_look::quoteColor(quote.status);
    row.route = QStringLiteral("/quotes/detail/") + quote.id;
    return row;
}

DocumentRow ClientDocumentsSection::orderRow(const Order& order, const SectionFormats& formats) {
    DocumentRow row;
    row.icon = Glyph::shoppingCart;
    row.number = document_look::numberOrShortId(order.number, order.id);
    row.subtitle = text(order.name);
    if (order.project) row.code = text(order.project->code);
    row.amount = formats.amount(order.total);
    row.status = document_look::capitalName(order.paymentStatus);
    row.color = document_look::orderColor(order.paymentStatus);
    row.route = QStringLiteral("/orders/detail/") + order.id;
    return row;
}

DocumentRow ClientDocumentsSection::paymentRow(const Payment& payment, const SectionFormats& formats,
                                               const QColor& primary) {
    DocumentRow row;
    row.icon = SectionGlyph::payment;
    row.number = payment.paymentMethod;
    row.subtitle = text(payment.projectName);
    row.code = text(payment.projectCode);
    row.amount = formats.amount(payment.amount);
    row.status = document_look::capitalName(payment.status);
    row.color = document_look::paymentColor(payment.status, primary);
    if (payment.invoiceId && !payment.invoiceId->isEmpty())
        row.route = QStringLiteral("/invoices/detail/") + *payment.invoiceId;
    return row;
}

DocumentRow ClientDocumentsSection::contractRow(const Contract& contract) {
    DocumentRow row;
    row.icon = Glyph::description;
    const QString number = text(contract.number);
    row.number = number.isEmpty() ? contract.title : number;
    row.subtitle = embeddedText(contract.project, "title");
    row.code = embeddedText(contract.project, "code");
    row.status = document_look::contractCapitalLabel(contract.status);
    row.color = document_look::contractColor(contract.status);
    row.route = QStringLiteral("/contracts/detail?id=") + contract.id;
    return row;
}

ClientDocumentsSection::ClientDocumentsSection(state::ProviderContainer& container, qint64 clientId,
                                               QWidget* parent, PermissionCheck permitted)
    : QWidget(parent)
    , container_(container)
    , clientId_(QString::number(clientId))
    , permitted_(permitted ? std::move(permitted) : signedInPermissions(container)) {
    setObjectName(QStringLiteral("ClientDocumentsSection"));
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabWidget(content);
    tabs_->setObjectName(QStringLiteral("DocumentTabs"));
    tabs_->setDocumentMode(true);
    tabs_->tabBar()->setExpanding(false);
    tabs_->tabBar()->setUsesScrollButtons(true);
    tabs_->setFixedHeight(kTabAreaHeight + tabs_->tabBar()->sizeHint().height());
    column->addWidget(tabs_);
    SectionCardOptions options;
    options.title = uiText(&AppLocalizations::supplierDocuments, "Documents");
    options.icon = Glyph::description;
    auto* card = new SectionCard(options, content, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    auto* watcher = new state::Watcher(this);
    watcher->watch(
        container_, authProvider, [this](const auto&) { buildTabs(); }, false);
    buildTabs();
}

void ClientDocumentsSection::buildTabs() {
    QList<bool> granted;
    QString key;
    for (const QString& permission : tabPermissions()) {
        granted << permitted_(permission);
        key += granted.last() ? u'1' : u'0';
    }
    // Rebuilt only when the tabs change, so a sign-in refresh keeps the chosen tab.
    if (tabs_->count() > 0 && tabs_->property("granted").toString() == key) return;
    tabs_->setProperty("granted", key);
    while (tabs_->count() > 0) {
        QWidget* page = tabs_->widget(0);
        tabs_->removeTab(0);
        page->deleteLater();
    }
    const QColor primary = AppTheme::current().scheme.primary;
    const QString id = clientId_;
    if (granted[0]) {
        tabs_->addTab(
            listTab(
                container_, clientInvoicesProvider(id), Glyph::receipt,
                uiText(&AppLocalizations::noInvoicesYet, "No invoices yet"),
                [](const Invoice& invoice, const SectionFormats& f) { return invoiceRow(invoice, f); },
                tabs_),
            uiText(&AppLocalizations::invoices, "Invoices"));
    }
    if (granted[1]) {
        tabs_->addTab(
            listTab(
                container_, quotesListProvider(QuotesListKey{id, QString()}), Glyph::requestQuote,
                uiText(&AppLocalizations::noQuotesYet, "No estimates yet"),
                [](const Quote& quote, const SectionFormats& f) { return quoteRow(quote, f); }, tabs_),
            uiText(&AppLocalizations::quotes, "Estimates"));
    }
    if (granted[2]) {
        tabs_->addTab(
            listTab(
                container_, clientOrdersProvider(id), Glyph::shoppingCart,
                uiText(&AppLocalizations::noOrdersYet, "No orders yet"),
                [](const Order& order, const SectionFormats& f) { return orderRow(order, f); }, tabs_),
            uiText(&AppLocalizations::orders, "Orders"));
    }
    if (granted[3]) {
        tabs_->addTab(listTab(
                          container_, clientPaymentsProvider(id), SectionGlyph::payment,
                          uiText(&AppLocalizations::noPaymentsYet, "No payments yet"),
                          [primary](const Payment& payment, const SectionFormats& f) {
                              return paymentRow(payment, f, primary);
                          },
                          tabs_),
                      uiText(&AppLocalizations::payments, "Payments"));
    }
    tabs_->addTab(
        listTab(
            container_, clientContractListProvider(id), Glyph::description,
            uiText(&AppLocalizations::noContractsYet, "No contracts yet"),
            [](const Contract& contract, const SectionFormats&) { return contractRow(contract); }, tabs_),
        uiText(&AppLocalizations::contracts, "Contracts"));
}

}  // namespace hm
