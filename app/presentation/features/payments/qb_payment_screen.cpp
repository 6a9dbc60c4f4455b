#include "presentation/features/payments/qb_payment_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "data/models/app_currency.h"
#include "data/state/integrations/qb_payment_actions.h"
#include "data/state/integrations/qb_payments_status_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/page_title_bar.h"
#include "presentation/common/payments/typed_card_checks.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/payment_outcome_texts.h"
#include "presentation/features/client_detail/card_entry_formatters.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/payments/card_entry_section.h"
#include "presentation/features/payments/saved_payment_methods_list.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

QString chargeAmountText(double amount) {
    return QString::number(amount, 'f', 2);
}

// The company's currency symbol in place of the dollar sign of the "Pay $" text: the charge is made in
// that currency, so the button names it.
QString chargePayLabel(const QString& symbol, double amount) {
    QString label = uiTexts().payAmount(chargeAmountText(amount));
    const qsizetype dollar = label.indexOf(u'$');
    if (dollar >= 0) label.replace(dollar, 1, symbol);
    return label;
}

}  // namespace

QbPaymentScreen::QbPaymentScreen(state::ProviderContainer& container, CardChargeRequest request,
                                 AccountNavigation nav, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , request_(std::move(request))
    , nav_(std::move(nav))
    , body_(new QVBoxLayout) {
    setObjectName(QStringLiteral("qbPaymentScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new PageTitleBar(uiText(&L::payInvoice, "Pay Invoice"), [this] {
        if (nav_.close) nav_.close(std::any());
    }));
    layout->addLayout(body_, 1);
    statusWatch_ = std::make_unique<state::ProviderSubscription>(container_.listen(
        qbPaymentsStatusProvider, [this](const auto&) { render(); }, true));
}

QbPaymentScreen::~QbPaymentScreen() {
    if (statusWatch_) statusWatch_->close();
}

void QbPaymentScreen::render() {
    const auto status = container_.read(qbPaymentsStatusProvider);
    if (const QbPaymentsStatus* value = status.valueOrNull(); value && value->canProcess()) {
        if (content_) return;
        clearLayoutLater(body_);
        content_ = buildContent();
        body_->addWidget(content_, 1);
        return;
    }
    content_ = nullptr;
    card_ = nullptr;
    clearLayoutLater(body_);
    if (status.isLoading() && !status.valueOrNull()) {
        body_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
        return;
    }
    if (status.hasError() && !status.valueOrNull()) {
        ErrorStateOptions error;
        error.message = friendlyErrorMessage(status.error());
        error.onRetry = [this] { container_.invalidate(qbPaymentsStatusProvider); };
        body_->addWidget(new ErrorState(std::move(error)), 1);
        return;
    }
    const QbPaymentsStatus& value = *status.valueOrNull();
    EmptyStateOptions empty;
    empty.icon = Glyph::payments;
    empty.title = uiText(&L::paymentsNotAvailable, "Payments Not Available");
    if (value.needsReauthorization.value_or(false))
        empty.message = uiText(&L::qbPaymentsNeedReauth,
                               "QuickBooks Payments needs reauthorization. Please reconnect "
                               "your QuickBooks account with payments enabled.");
    else if (value.paymentsScopeGranted.value_or(false))
        empty.message =
            uiText(&L::onlinePaymentsNotAvailable, "Online payments are not available at this time.");
    else
        empty.message = uiText(&L::qbPaymentsNotEnabled,
                               "QuickBooks Payments is not enabled. Please reconnect your "
                               "QuickBooks account with payments permissions.");
    empty.actionLabel = uiText(&L::goBack, "Go Back");
    empty.actionIcon = 0xe5c4;
    empty.onAction = [this] {
        if (nav_.close) nav_.close(std::any());
    };
    auto* notAvailable = new EmptyState(std::move(empty));
    notAvailable->setObjectName(QStringLiteral("paymentsNotAvailable"));
    body_->addWidget(notAvailable, 1);
}

QWidget* QbPaymentScreen::buildContent() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    auto* amountCard = new QFrame;
    amountCard->setProperty("hmCard", true);
    auto* amountColumn = new QVBoxLayout(amountCard);
    amountColumn->setContentsMargins(16, 16, 16, 16);
    auto* charge = new QLabel(uiText(&L::chargeNow, "Charge Now"));
    styleLabel(charge, TextRole::titleMedium, {}, QFont::Bold);
    auto* amountRow = new QHBoxLayout;
    auto* due = new QLabel(uiText(&L::amountDue, "Amount Due"));
    styleLabel(due, TextRole::bodyMedium, scheme.onSurfaceVariant);
    // The amount is shown as the request gave it, with its own two decimals and no grouping.
    auto* amount = new QLabel(currencySymbol() + chargeAmountText(request_.amount));
    amount->setObjectName(QStringLiteral("chargeAmount"));
    styleLabel(amount, TextRole::headlineSmall, QColor(0xFF15181B), QFont::Bold);
    amountRow->addWidget(due);
    amountRow->addStretch(1);
    amountRow->addWidget(amount);
    amountColumn->addWidget(charge);
    amountColumn->addLayout(amountRow);
    column->addWidget(amountCard);

    auto* errorBox = new QWidget;
    errorHost_ = new QVBoxLayout(errorBox);
    errorHost_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(errorBox);

    auto* tabs = new QHBoxLayout;
    auto* fresh = new QPushButton(glyphIcon(0xe870, 18, scheme.primary), uiText(&L::newCard, "New Card"));
    auto* saved =
        new QPushButton(glyphIcon(0xe850, 18, scheme.primary), uiText(&L::savedMethods, "Saved Methods"));
    fresh->setObjectName(QStringLiteral("newCardTab"));
    saved->setObjectName(QStringLiteral("savedMethodsTab"));
    for (QPushButton* button : {fresh, saved}) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
    }
    fresh->setChecked(true);
    connect(fresh, &QPushButton::clicked, this, [this] { setNewCardTab(true); });
    connect(saved, &QPushButton::clicked, this, [this] { setNewCardTab(false); });
    tabs->addWidget(fresh);
    tabs->addWidget(saved);
    tabs->addStretch(1);
    column->addLayout(tabs);

    newCardBox_ = new QWidget;
    auto* cardColumn = new QVBoxLayout(newCardBox_);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(12);
    card_ = new CardEntrySection(std::nullopt, [this](bool save) { saveCard_ = save; });
    cardColumn->addWidget(card_);
    auto* billing = new QLabel(uiText(&L::billingAddressSection, "Billing Address"));
    styleLabel(billing, TextRole::titleSmall, {}, QFont::DemiBold);
    auto* billingHelp = new QLabel(uiText(
        &L::billingAddressAvsHelp, "Helps your bank approve the payment. Use the address on the card."));
    styleLabel(billingHelp, TextRole::bodySmall, scheme.onSurfaceVariant);
    AppFormFieldOptions street;
    street.label = uiText(&L::billingStreetLabel, "Street address");
    street.hint = QStringLiteral("123 Main St");
    street.prefixIcon = Glyph::home;
    street.textCapitalization = TextCapitalization::words;
    street_ = new AppFormField(std::move(street));
    AppFormFieldOptions zip;
    zip.label = uiText(&L::billingZipLabel, "ZIP code");
    zip.hint = QStringLiteral("94086");
    zip.inputFormatters = {std::make_shared<AllowedCharactersFormatter>(QStringLiteral("[0-9]")),
                           std::make_shared<LengthLimitFormatter>(10)};
    zip.onFieldSubmitted = [this](const QString&) {
        if (!processing_) payWithNewCard();
    };
    zip_ = new AppFormField(std::move(zip));
    auto* address = new QHBoxLayout;
    address->setSpacing(16);
    address->addWidget(street_, 2);
    address->addWidget(zip_, 1);
    cardColumn->addWidget(billing);
    cardColumn->addWidget(billingHelp);
    cardColumn->addLayout(address);
    auto* pay = new QPushButton(glyphIcon(0xe897, 18, scheme.onPrimary),
                                chargePayLabel(currencySymbol(), request_.amount));
    pay->setObjectName(QStringLiteral("payNewCard"));
    pay->setProperty("hmVariant", QStringLiteral("filled"));
    pay->setMinimumHeight(48);
    connect(pay, &QPushButton::clicked, this, [this] { payWithNewCard(); });
    cardColumn->addWidget(pay);
    column->addWidget(newCardBox_);

    auto* methodsBox = new QWidget;
    methodHost_ = new QVBoxLayout(methodsBox);
    methodHost_->setContentsMargins(0, 0, 0, 0);
    methodsBox->hide();
    column->addWidget(methodsBox);

    auto* footer = new QLabel(uiText(&L::paymentsProcessedSecurely, "Payments processed securely"));
    styleLabel(footer, TextRole::bodySmall, scheme.onSurfaceVariant);
    column->addWidget(footer, 0, Qt::AlignHCenter);
    column->addStretch(1);
    scroll->setWidget(holder);
    return scroll;
}

QString QbPaymentScreen::currencySymbol() const {
    return AppCurrencyInfo::symbol(
        AppCurrencyInfo::fromCode(SectionFormats::read(container_).money.currencyCode()));
}

void QbPaymentScreen::setNewCardTab(bool newCard) {
    newCardTab_ = newCard;
    if (!content_) return;
    newCardBox_->setVisible(newCard);
    methodHost_->parentWidget()->setVisible(!newCard);
    clearLayoutLater(methodHost_);
    if (newCard) return;
    methodHost_->addWidget(new SavedPaymentMethodsList(
        container_, request_.clientId, selected_ ? std::optional<QString>(selected_->id) : std::nullopt,
        [this](const QbPaymentToken& method) {
            QTimer::singleShot(0, this, [this, method] { chooseSavedMethod(method); });
        }));
    if (selected_) {
        auto* pay = new QPushButton(chargePayLabel(currencySymbol(), request_.amount));
        pay->setObjectName(QStringLiteral("paySavedMethod"));
        pay->setProperty("hmVariant", QStringLiteral("filled"));
        pay->setEnabled(!processing_);
        connect(pay, &QPushButton::clicked, this, [this] { payWithSavedMethod(); });
        methodHost_->addWidget(pay);
    }
}

void QbPaymentScreen::chooseSavedMethod(const QbPaymentToken& method) {
    selected_ = method;
    setNewCardTab(false);
}

QCoro::Task<> QbPaymentScreen::payWithNewCard() {
    if (processing_ || !card_) co_return;
    if (const auto problem =
            typedCardProblem(card_->numberText(), card_->monthText(), card_->yearText(), card_->cvvText())) {
        error_ = problem;
        clearLayoutLater(errorHost_);
        auto* banner = new QLabel(*error_);
        banner->setObjectName(QStringLiteral("chargeError"));
        errorHost_->addWidget(banner);
        co_return;
    }
    co_await charge(false);
}

QCoro::Task<> QbPaymentScreen::payWithSavedMethod() {
    if (processing_ || !selected_) co_return;
    co_await charge(true);
}

QCoro::Task<> QbPaymentScreen::charge(bool savedMethod) {
    QPointer<QbPaymentScreen> guard(this);
    processing_ = true;
    error_.reset();
    clearLayoutLater(errorHost_);
    ChargeDetails details;
    details.clientId = request_.clientId;
    details.projectId = request_.projectId;
    details.description = request_.description;
    const QString currency = SectionFormats::read(container_).money.currencyCode();
    const auto actions = container_.notifier(qbPaymentActionsProvider);
    std::optional<QbPaymentResult> result;
    std::optional<QString> fault;
    try {
        if (savedMethod) {
            result =
                co_await actions->chargeWithSavedMethod(selected_->id, request_.amount, currency, details);
        } else {
            BillingAddress billing;
            if (!street_->text().trimmed().isEmpty()) billing.street = street_->text().trimmed();
            if (!zip_->text().trimmed().isEmpty()) billing.postalCode = zip_->text().trimmed();
            result = co_await actions->chargeCardDirect(card_->typedCard(), request_.amount, currency,
                                                        saveCard_, details, billing);
        }
    } catch (const std::exception& error) {
        fault = friendlyErrorMessage(error);
    }
    if (!guard) co_return;
    if (result && result->succeeded) {
        if (card_) card_->wipe();
        QWidget* context = window();
        if (nav_.close) nav_.close(std::any(true));
        SnackBarHelper::showSuccess(context,
                                    uiText(&L::paymentProcessedSuccess, "Payment processed successfully!"));
        co_return;
    }
    processing_ = false;
    if (result && result->outcomeUnknown && card_) card_->wipe();
    error_ = fault ? *fault : chargeFailureText(*result);
    auto* banner = new QWidget;
    banner->setObjectName(QStringLiteral("chargeErrorBanner"));
    auto* line = new QHBoxLayout(banner);
    auto* text = new QLabel(*error_);
    text->setObjectName(QStringLiteral("chargeError"));
    text->setWordWrap(true);
    auto* close = new QToolButton;
    close->setIcon(glyphIcon(Glyph::close, 18, AppTheme::current().scheme.onErrorContainer));
    connect(close, &QToolButton::clicked, this, [this] {
        error_.reset();
        QTimer::singleShot(0, this, [this] { clearLayoutLater(errorHost_); });
    });
    banner->setStyleSheet(QStringLiteral("#chargeErrorBanner{background:%1;border-radius:8px;}")
                              .arg(AppTheme::current().scheme.errorContainer.name()));
    line->addWidget(new QLabel(QString()));
    line->addWidget(text, 1);
    line->addWidget(close);
    errorHost_->addWidget(banner);
}

}  // namespace hm
