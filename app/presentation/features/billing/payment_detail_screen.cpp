#include "presentation/features/billing/payment_detail_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "data/json/json.h"
#include "data/state/billing/billing_state.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "l10n/feature_text_picker.h"
#include "presentation/common/cards/info_row.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/page_title_bar.h"
#include "presentation/common/quickbooks/quickbooks_only_badge.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/payment_detail_plan.h"
#include "presentation/features/billing/payment_list_card.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

QColor paymentDetailStatusColor(PaymentStatus status) {
    switch (status) {
        case PaymentStatus::pending:
            return QColor(0xFF8C5A00);
        case PaymentStatus::completed:
            return QColor(0xFF2B7A48);
        case PaymentStatus::failed:
            return QColor(0xFFBF2E28);
        case PaymentStatus::refunded:
            return QColor(0xFF9C27B0);
        case PaymentStatus::partiallyRefunded:
            return QColor(0xFFFF9800);
    }
    return QColor(0xFF757575);
}

// "check" is tested before "cash", so a cashier check shows the check mark.
char16_t paymentDetailMethodIcon(const QString& method) {
    const QString lower = method.toLower();
    const std::pair<const char*, char16_t> table[] = {
        {"card", 0xe870},     {"credit", 0xe870}, {"check", 0xe86c}, {"cash", 0xe227},
        {"transfer", 0xe84f}, {"ach", 0xe84f},    {"wire", 0xf102},  {"refund", 0xe166}};
    for (const auto& [fragment, icon] : table)
        if (lower.contains(QLatin1String(fragment))) return icon;
    return Glyph::payments;
}

QWidget* paymentDetailColumn(const QList<QWidget*>& rows) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (QWidget* row : rows) column->addWidget(row);
    return box;
}

}  // namespace

PaymentDetailScreen::PaymentDetailScreen(state::ProviderContainer& container, QString paymentId,
                                         PaymentDetailHooks hooks, QWidget* parent)
    : QWidget(parent), container_(container), paymentId_(std::move(paymentId)), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("paymentDetailScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->addWidget(new PageTitleBar(uiText(&L::paymentDetails, "Payment Details"),
                                    [this] {
                                        if (hooks_.nav.close) hooks_.nav.close(std::any());
                                    }),
                   1);
    actionsBar_ = new QVBoxLayout;
    top->addLayout(actionsBar_);
    layout->addLayout(top);
    body_ = new QVBoxLayout;
    layout->addLayout(body_, 1);
    watches_.push_back(std::make_unique<state::ProviderSubscription>(container_.listen(
        paymentProvider(paymentId_),
        [this](const state::AsyncValue<Payment>& value) {
            if (const Payment* payment = value.valueOrNull()) {
                payment_ = *payment;
                render();
                return;
            }
            payment_.reset();
            clearLayoutLater(body_);
            clearLayoutLater(actionsBar_);
            if (value.hasError()) {
                ErrorStateOptions error;
                const QString word = l10n::pickEnPtEs(uiTexts(), QStringLiteral("Error"),
                                                      QStringLiteral("Erro"), QStringLiteral("Error"));
                error.title = word + QStringLiteral(": ") + friendlyErrorMessage(value.error());
                error.onRetry = [this] { reload(); };
                body_->addWidget(new ErrorState(std::move(error)), 1);
            } else {
                body_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
            }
        },
        true)));
    const auto redraw = [this](const auto&) {
        if (payment_) render();
    };
    watches_.push_back(std::make_unique<state::ProviderSubscription>(
        container_.listen(financialVisibilityProvider, redraw)));
    watches_.push_back(
        std::make_unique<state::ProviderSubscription>(container_.listen(userSettingsProvider, redraw)));
    watches_.push_back(std::make_unique<state::ProviderSubscription>(
        container_.listen(quickBooksConnectionProvider, redraw)));
}

PaymentDetailScreen::~PaymentDetailScreen() {
    for (auto& watch : watches_) watch->close();
}

void PaymentDetailScreen::reload() {
    container_.invalidate(paymentProvider(paymentId_));
}

bool PaymentDetailScreen::quickBooksConnected() const {
    const auto connection = container_.read(quickBooksConnectionProvider);
    return connection.valueOrNull() && connection.valueOrNull()->has_value();
}

QString PaymentDetailScreen::currencyCode() const {
    return SectionFormats::read(container_).money.currencyCode();
}

void PaymentDetailScreen::render() {
    const Payment& payment = *payment_;
    const PaymentDetailPlan plan = PaymentDetailPlan::of(payment, hooks_.may);
    clearLayoutLater(actionsBar_);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 12, 0);
    if (plan.showExportButton && quickBooksConnected()) buttons->addWidget(buildExportButton());
    if (plan.showDeleteButton) {
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("paymentDeleteButton"));
        remove->setAutoRaise(true);
        remove->setIcon(glyphIcon(Glyph::deleteOutline, 22, AppTheme::current().scheme.onSurfaceVariant));
        remove->setToolTip(uiText(&L::delete_, "Delete"));
        connect(remove, &QToolButton::clicked, this, [this] { deletePayment(); });
        buttons->addWidget(remove);
    }
    actionsBar_->addLayout(buttons);

    clearLayoutLater(body_);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(buildHeader(payment));
    column->addWidget(buildDetails(payment));
    if (payment.related && payment.related->get().is_object() && !payment.related->get().empty())
        column->addWidget(buildRelated(payment));
    if (QWidget* gateway = buildGatewayDetails(payment)) column->addWidget(gateway);
    if (QWidget* quickBooks = buildQuickBooksSection(payment)) column->addWidget(quickBooks);
    if (plan.showSection && (!plan.mainAction.isEmpty() || !plan.menu.isEmpty()))
        column->addWidget(buildActions(payment));
    column->addStretch(1);
    scroll->setWidget(holder);
    body_->addWidget(scroll, 1);
}

QWidget* PaymentDetailScreen::buildHeader(const Payment& payment) {
    const SectionFormats formats = SectionFormats::read(container_);
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor colour = paymentDetailStatusColor(payment.status);
    auto* card = new QFrame;
    card->setProperty("hmCard", true);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    auto* top = new QHBoxLayout;
    auto* tile = new QLabel;
    QColor tint = colour;
    tint.setAlphaF(0.12);
    tile->setFixedSize(48, 48);
    tile->setAlignment(Qt::AlignCenter);
    tile->setStyleSheet(QStringLiteral("background:%1;border-radius:12px;").arg(tint.name(QColor::HexArgb)));
    tile->setPixmap(glyphPixmap(paymentDetailMethodIcon(payment.paymentMethod), 24, colour));
    auto* texts = new QVBoxLayout;
    auto* methodLine = new QHBoxLayout;
    auto* method = new QLabel(payment.paymentMethod);
    method->setObjectName(QStringLiteral("paymentDetailMethod"));
    method->setTextFormat(Qt::PlainText);
    styleLabel(method, TextRole::titleLarge);
    methodLine->addWidget(method);
    if (payment.isDeposit) {
        auto* deposit = new QLabel(uiText(&L::invoiceTypeDeposit, "Deposit"));
        deposit->setStyleSheet(
            QStringLiteral("color:#2196F3;background:#1F2196F3;border-radius:8px;padding:2px 8px;"));
        methodLine->addWidget(deposit);
    }
    methodLine->addStretch(1);
    if (payment.isQuickBooksOnly()) methodLine->addWidget(new QuickBooksOnlyBadge);
    auto* date = new QLabel(formats.dates.formatDate(payment.paymentDate.toQDateTime()));
    styleLabel(date, TextRole::bodyMedium, scheme.onSurfaceVariant);
    texts->addLayout(methodLine);
    texts->addWidget(date);
    top->addWidget(tile);
    top->addLayout(texts, 1);
    column->addLayout(top);
    auto* rule = new QFrame;
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background:%1;").arg(scheme.outlineVariant.name()));
    column->addWidget(rule);
    auto* amountRow = new QHBoxLayout;
    amountRow->addWidget(new QLabel(uiText(&L::sortByAmount, "Amount")));
    amountRow->addStretch(1);
    auto* amount = new QLabel(formats.amount(payment.amount));
    amount->setObjectName(QStringLiteral("paymentDetailAmount"));
    styleLabel(amount, TextRole::headlineSmall, colour, QFont::Bold);
    amountRow->addWidget(amount);
    column->addLayout(amountRow);
    if (payment.surchargeAmount > 0 && formats.showMoney) {
        auto* surcharge = new QLabel(uiText(&L::cardSurchargeLabel, "Card surcharge") + QStringLiteral(": ") +
                                     formats.amount(payment.surchargeAmount) + QStringLiteral(" · ") +
                                     uiText(&L::totalChargedLabel, "Total charged") + QStringLiteral(": ") +
                                     formats.amount(payment.amount + payment.surchargeAmount));
        surcharge->setObjectName(QStringLiteral("paymentDetailSurcharge"));
        styleLabel(surcharge, TextRole::bodySmall, scheme.onSurfaceVariant);
        column->addWidget(surcharge, 0, Qt::AlignRight);
    }
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(new QLabel(uiText(&L::status, "Status")));
    statusRow->addStretch(1);
    auto* chip = new QLabel(payment.statusLabel());
    chip->setObjectName(QStringLiteral("paymentDetailStatus"));
    chip->setStyleSheet(
        QStringLiteral("color:%1;background:%2;border-radius:8px;padding:2px 10px;font-weight:600;")
            .arg(colour.name(), tint.name(QColor::HexArgb)));
    statusRow->addWidget(chip);
    column->addLayout(statusRow);
    return card;
}

QWidget* PaymentDetailScreen::buildDetails(const Payment& payment) {
    const SectionFormats formats = SectionFormats::read(container_);
    QList<QWidget*> rows;
    const QDateTime when = payment.paymentDate.toQDateTime();
    rows << new InfoRow(uiText(&L::paymentDate, "Payment Date"), formats.dates.formatDate(when),
                        Glyph::calendar);
    rows << new InfoRow(uiText(&L::time, "Time"), when.toString(QStringLiteral("HH:mm")), 0xe8b5);
    rows << new InfoRow(uiText(&L::paymentMethod, "Payment Method"), payment.paymentMethod, Glyph::payments);
    if (payment.referenceNumber && !payment.referenceNumber->isEmpty())
        rows << new InfoRow(uiText(&L::referenceNumber, "Reference Number"), *payment.referenceNumber,
                            0xe892);
    if (payment.transactionId && !payment.transactionId->isEmpty()) {
        InfoRowOptions mono;
        mono.copyable = true;
        rows << new InfoRow(uiText(&L::transactionId, "Transaction ID"), *payment.transactionId,
                            Glyph::receipt, mono);
    }
    if (payment.notes && !payment.notes->isEmpty())
        rows << new InfoRow(uiText(&L::supplierNotes, "Notes"), *payment.notes, 0xe26c);
    if (payment.checkPhotoUrl && !payment.checkPhotoUrl->isEmpty())
        rows << new InfoRow(uiText(&L::checkPhoto, "Check Photo"), *payment.checkPhotoUrl, Glyph::photo);
    SectionCardOptions options;
    options.title = uiText(&L::paymentDetails, "Payment Details");
    return new SectionCard(options, paymentDetailColumn(rows));
}

QWidget* PaymentDetailScreen::buildRelated(const Payment& payment) {
    struct Kind {
        const char* key;
        QString label;
        char16_t icon;
        const char* route;
    };
    const Kind kinds[] = {
        {"client", uiText(&L::client, "Client"), Glyph::personOutline, "/clients/detail"},
        {"project", uiText(&L::requisitionProject, "Job"), Glyph::folder, "/projects/detail"},
        {"quote", uiText(&L::quote, "Estimate"), 0xf1b6, "/quotes/detail"},
        {"order", uiText(&L::order, "Order"), Glyph::shoppingBag, "/orders/detail"},
        {"invoice", uiText(&L::invoice, "Invoice"), Glyph::receipt, "/invoices/detail"}};
    const Json& related = payment.related->get();
    QList<QWidget*> rows;
    for (const Kind& kind : kinds) {
        const auto entry = related.find(kind.key);
        if (entry == related.end() || !entry->is_object()) continue;
        const auto id = entry->find("id");
        if (id == entry->end() || id->is_null()) continue;
        const QString idText = id->is_string() ? QString::fromStdString(id->get<std::string>())
                                               : QString::fromStdString(id->dump());
        const QString label = paymentGatewayText(*entry, "label");
        InfoRowOptions options;
        options.valueColor = AppTheme::current().scheme.primary;
        const QString route = QString::fromLatin1(kind.route) + QLatin1Char('/') + idText;
        options.onTap = [this, route] {
            if (hooks_.nav.push) hooks_.nav.push(route);
        };
        rows << new InfoRow(kind.label, label.isEmpty() ? QStringLiteral("—") : label, kind.icon, options);
    }
    SectionCardOptions options;
    options.title = uiText(&L::relatedEntities, "Related");
    return new SectionCard(options, paymentDetailColumn(rows));
}

QWidget* PaymentDetailScreen::buildGatewayDetails(const Payment& payment) {
    if (!payment.gateway || !payment.gatewayResponse || !payment.gatewayResponse->get().is_object())
        return nullptr;
    const Json& response = payment.gatewayResponse->get();
    QList<QWidget*> rows;
    const auto add = [&rows](const QString& label, const QString& value, char16_t icon) {
        if (!value.isEmpty()) rows << new InfoRow(label, value, icon);
    };
    add(uiText(&L::gatewayStatus, "Gateway Status"), paymentGatewayText(response, "status"),
        Glyph::infoOutline);
    add(uiText(&L::authCode, "Auth Code"), paymentGatewayText(response, "authCode"), 0xe8e8);
    add(uiText(&L::cardType, "Card Type"), paymentGatewayText(response, "cardType", "card_type"), 0xe870);
    const QString last4 = paymentGatewayText(response, "last4", "last_four");
    if (!last4.isEmpty()) add(uiText(&L::cardEnding, "Card Ending"), QStringLiteral("•••• ") + last4, 0xe870);
    const QString street = paymentGatewayText(response, "avsStreet");
    if (!street.isEmpty()) {
        const QString zip = paymentGatewayText(response, "avsZip");
        add(uiText(&L::avsCheck, "AVS Check"),
            QStringLiteral("Street: ") + street + QStringLiteral("  Zip: ") +
                (zip.isEmpty() ? QStringLiteral("N/A") : zip),
            0xe0c8);
    }
    add(uiText(&L::cvvMatch, "CVV Match"), paymentGatewayText(response, "cardSecurityCodeMatch"), 0xe897);
    if (rows.isEmpty()) return nullptr;
    auto* badge = new QLabel(*payment.gateway);
    badge->setTextFormat(Qt::PlainText);
    const ColorScheme& scheme = AppTheme::current().scheme;
    badge->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:8px;padding:2px 8px;")
                             .arg(scheme.primaryContainer.name(), scheme.onPrimaryContainer.name()));
    SectionCardOptions options;
    options.title = uiText(&L::transactionDetails, "Transaction Details");
    options.trailing = badge;
    auto* card = new SectionCard(options, paymentDetailColumn(rows));
    card->setObjectName(QStringLiteral("paymentGatewayCard"));
    return card;
}

}  // namespace hm
