#include "presentation/features/billing/payment_screen.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "core/time/clock.h"
#include "data/models/app_currency.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/payment_actions.h"
#include "data/state/billing/payment_bodies.h"
#include "data/state/billing/payment_methods_state.h"
#include "data/state/integrations/qb_payment_actions.h"
#include "presentation/common/actions/save_button_bar.h"
#include "presentation/common/cards/price_row.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/forms/field_frame.h"
#include "presentation/common/forms/input_box.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/page_title_bar.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/payments/typed_card_checks.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/open_invoice_picker.h"
#include "presentation/features/billing/payment_amount_checks.h"
#include "presentation/features/billing/payment_outcome_texts.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/payments/card_entry_section.h"
#include "presentation/features/payments/check_photo_section.h"
#include "presentation/features/payments/check_photo_upload.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

const QColor kRecordPaidGreen(0xFF2B7A48);
const QColor kRecordBalanceAmber(0xFF8C5A00);
const QColor kRecordOverdueRed(0xFFBF2E28);

QList<Installment> unpaidInstallmentsOf(const Invoice& invoice) {
    QList<Installment> unpaid;
    if (!invoice.paymentPlan) return unpaid;
    for (const Installment& installment : invoice.paymentPlan->installments)
        if (installment.status != InstallmentStatus::paid) unpaid << installment;
    return unpaid;
}

}  // namespace

PaymentScreen::PaymentScreen(state::ProviderContainer& container, QString invoiceId,
                             std::optional<QString> installmentId, PaymentScreenHooks hooks, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , invoiceId_(std::move(invoiceId))
    , installmentId_(std::move(installmentId))
    , hooks_(std::move(hooks))
    , paymentDate_(Clock::instance().now().toLocalTime().date()) {
    setObjectName(QStringLiteral("paymentScreen"));
    buildFrame();
    watches_.push_back(std::make_unique<state::ProviderSubscription>(container_.listen(
        invoiceProvider(invoiceId_),
        [this](const state::AsyncValue<Invoice>& value) {
            if (const Invoice* invoice = value.valueOrNull()) {
                showInvoice(*invoice);
                return;
            }
            clearLayoutLater(body_);
            if (value.hasError()) {
                ErrorStateOptions error;
                error.message = friendlyErrorMessage(value.error());
                error.onRetry = [this] { container_.invalidate(invoiceProvider(invoiceId_)); };
                body_->addWidget(new ErrorState(std::move(error)), 1);
            } else {
                body_->addWidget(new AppLoader(40), 1, Qt::AlignCenter);
            }
            form_ = nullptr;
        },
        true)));
    const auto redraw = [this](const auto&) {
        if (form_) render();
    };
    watches_.push_back(std::make_unique<state::ProviderSubscription>(
        container_.listen(financialVisibilityProvider, redraw)));
    watches_.push_back(
        std::make_unique<state::ProviderSubscription>(container_.listen(userSettingsProvider, redraw)));
}

PaymentScreen::~PaymentScreen() {
    for (auto& watch : watches_) watch->close();
}

void PaymentScreen::buildFrame() {
    QVBoxLayout* layout = paymentPageFrame(this, hooks_, uiText(&L::recordPayment, "Record Payment"));
    body_ = new QVBoxLayout;
    layout->addLayout(body_, 1);
    SaveButtonBarOptions bar;
    bar.onSave = [this] { record(); };
    saveBar_ = new SaveButtonBar(std::move(bar));
    saveBar_->setObjectName(QStringLiteral("paymentSaveBar"));
    layout->addWidget(saveBar_);
}

void PaymentScreen::showInvoice(const Invoice& invoice) {
    invoice_ = invoice;
    const SectionFormats formats = SectionFormats::read(container_);
    if (!form_) {
        clearLayoutLater(body_);
        QVBoxLayout* column = nullptr;
        QScrollArea* scroll = paymentFormScroll(&form_, &column);
        invoiceHost_ = new QVBoxLayout;
        installmentHost_ = new QVBoxLayout;
        column->addWidget(paymentFormBox(invoiceHost_));
        column->addWidget(paymentFormBox(installmentHost_));

        const QString code = formats.money.currencyCode();
        AppFormFieldOptions amount = paymentAmountOptions(code, true);
        amount.onChanged = [this](const QString&) { renderTotals(); };
        amount.validator = [this](const QString& text) {
            return invoiceAmountProblem(text, invoice_ ? invoice_->balanceDue() : 0);
        };
        amount_ = new AppFormField(std::move(amount));
        amount_->setObjectName(QStringLiteral("paymentAmountField"));
        column->addWidget(amount_);

        splitBox_ = new QWidget;
        auto* split = new QVBoxLayout(splitBox_);
        split->setContentsMargins(0, 0, 0, 0);
        splitRows_ = new QVBoxLayout;
        split->addLayout(splitRows_);
        auto* addInvoice =
            new QPushButton(uiText(&L::splitAddInvoice, "Add another invoice to this payment"));
        addInvoice->setObjectName(QStringLiteral("splitAddInvoice"));
        addInvoice->setProperty("hmVariant", QStringLiteral("text"));
        addInvoice->setIcon(glyphIcon(Glyph::add, 18, AppTheme::current().scheme.primary));
        connect(addInvoice, &QPushButton::clicked, this, [this] { addExtraInvoice(); });
        split->addWidget(addInvoice, 0, Qt::AlignLeft);
        column->addWidget(splitBox_);

        PaymentMethodFieldParts method = companyPaymentMethodField(
            container_, hooks_, [this](const PaymentMethod& chosen) { chooseMethod(chosen); });
        methodField_ = method.field;
        methodField_->setObjectName(QStringLiteral("paymentMethodField"));
        column->addWidget(methodField_);
        watches_.push_back(std::move(method.feed));

        cardHost_ = new QVBoxLayout;
        checkHost_ = new QVBoxLayout;
        column->addWidget(paymentFormBox(cardHost_));
        column->addWidget(paymentFormBox(checkHost_));

        column->addWidget(paymentDateField(
            hooks_, this, [this] { return paymentDate_; }, [this](QDate date) { setPaymentDate(date); },
            &dateText_));

        reference_ = paymentReferenceField(false);
        reference_->setObjectName(QStringLiteral("paymentReferenceField"));
        column->addWidget(reference_);
        notes_ = paymentNotesField(false);
        notes_->setObjectName(QStringLiteral("paymentNotesField"));
        column->addWidget(notes_);
        totalsHost_ = new QVBoxLayout;
        column->addWidget(paymentFormBox(totalsHost_));
        column->addStretch(1);
        body_->addWidget(scroll, 1);
    }
    // The default amount is a one-time step: later reloads of the invoice leave the entry alone.
    if (!amountInitialised_) {
        const QList<Installment> unpaid = unpaidInstallmentsOf(invoice);
        double amount = invoice.balanceDue();
        if (installmentId_) {
            for (const Installment& installment : unpaid) {
                if (installment.id != *installmentId_) continue;
                installmentChoice_ = installment.id;
                amount = installment.amount;
                break;
            }
        }
        amount_->setText(CurrencyInputFormatter::fieldText(formats.money.currencyCode(), amount));
        amountInitialised_ = true;
    }
    render();
}

void PaymentScreen::render() {
    if (!form_ || !invoice_) return;
    const SectionFormats formats = SectionFormats::read(container_);
    renderInvoiceCard();
    renderInstallments();
    amount_->setVisible(formats.showMoney);
    renderSplit();
    renderCardEntry();
    renderCheckPhoto();
    dateText_->setText(formats.dates.formatDate(QDateTime(paymentDate_, QTime(12, 0))));
    renderTotals();
}

void PaymentScreen::renderInvoiceCard() {
    clearLayoutLater(invoiceHost_);
    const SectionFormats formats = SectionFormats::read(container_);
    const Invoice& invoice = *invoice_;
    auto* card = new QFrame;
    card->setProperty("hmCard", true);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    auto* title = new QLabel(uiTexts().invoiceHashNumber(invoice.invoiceNumber));
    title->setTextFormat(Qt::PlainText);
    styleLabel(title, TextRole::titleLarge, {}, QFont::Bold);
    column->addWidget(title);
    column->addWidget(new PriceRow({uiText(&L::totalAmount, "Total Amount"), formats.amount(invoice.total)}));
    if (invoice.totalPaid > 0) {
        PriceRowOptions paid{uiText(&L::totalPaid, "Total Paid"), formats.amount(invoice.totalPaid)};
        paid.amountColor = kRecordPaidGreen;
        column->addWidget(new PriceRow(paid));
    }
    PriceRowOptions balance{uiText(&L::balanceDue, "Balance Due"), formats.amount(invoice.balanceDue())};
    balance.amountColor = kRecordBalanceAmber;
    balance.bold = true;
    column->addWidget(new PriceRow(balance));
    PriceRowOptions due{uiText(&L::dueDateLabel, "Due Date"),
                        formats.dates.formatDate(invoice.dueDate.toQDateTime())};
    if (invoice.isOverdue()) due.amountColor = kRecordOverdueRed;
    column->addWidget(new PriceRow(due));
    invoiceHost_->addWidget(card);
}

void PaymentScreen::renderInstallments() {
    clearLayoutLater(installmentHost_);
    const QList<Installment> unpaid = unpaidInstallmentsOf(*invoice_);
    if (unpaid.isEmpty()) return;
    const SectionFormats formats = SectionFormats::read(container_);
    auto* card = new QFrame;
    card->setProperty("hmCard", true);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 12);
    auto* heading = new QLabel(uiText(&L::selectInstallment, "Select Installment"));
    styleLabel(heading, TextRole::titleSmall, {}, QFont::DemiBold);
    column->addWidget(heading);
    auto* group = new QButtonGroup(card);
    const auto option = [&](const std::optional<QString>& id, const QString& title, const QString& subtitle,
                            bool overdue) {
        auto* radio = new QRadioButton(title + QStringLiteral("\n") + subtitle);
        radio->setObjectName(QStringLiteral("installment-") + id.value_or(QStringLiteral("_full")));
        radio->setChecked(installmentChoice_ == id);
        if (overdue) radio->setStyleSheet(QStringLiteral("color:%1;").arg(kRecordOverdueRed.name()));
        group->addButton(radio);
        connect(radio, &QRadioButton::toggled, this, [this, id](bool on) {
            if (on) QTimer::singleShot(0, this, [this, id] { chooseInstallment(id); });
        });
        column->addWidget(radio);
    };
    option(std::nullopt, uiText(&L::payFullBalance, "Pay full balance"),
           formats.amount(invoice_->balanceDue()), false);
    for (const Installment& installment : unpaid) {
        option(installment.id, uiTexts().installmentNumber(int(installment.installmentNumber)),
               formats.amount(installment.amount) + QStringLiteral(" — ") +
                   formats.dates.formatDate(installment.dueDate.toQDateTime()),
               installment.status == InstallmentStatus::overdue);
    }
    installmentHost_->addWidget(card);
}

void PaymentScreen::chooseInstallment(const std::optional<QString>& installmentId) {
    if (!invoice_ || installmentChoice_ == installmentId) return;
    const QString code = SectionFormats::read(container_).money.currencyCode();
    if (!installmentId) {
        installmentChoice_.reset();
        amount_->setText(CurrencyInputFormatter::fieldText(code, invoice_->balanceDue()));
        render();
        return;
    }
    for (const Installment& installment : unpaidInstallmentsOf(*invoice_)) {
        if (installment.id != *installmentId) continue;
        installmentChoice_ = installment.id;
        amount_->setText(CurrencyInputFormatter::fieldText(code, installment.amount));
        break;
    }
    render();
}

void PaymentScreen::renderSplit() {
    const SectionFormats formats = SectionFormats::read(container_);
    // Rows added under a manual method stay while a card method is chosen: hidden, unchecked and unsent.
    splitBox_->setVisible(formats.showMoney && !gatewayMethod());
    while (QLayoutItem* item = splitRows_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // The amount entries are kept; only their row frames go.
            for (const ExtraRow& row : extras_)
                if (row.amount->parentWidget() == widget) row.amount->setParent(nullptr);
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    if (extras_.empty()) return;
    auto* heading = new QLabel(uiText(&L::splitAlsoPays, "This payment also pays"));
    styleLabel(heading, TextRole::titleSmall, {}, QFont::DemiBold);
    splitRows_->addWidget(heading);
    for (int index = 0; index < int(extras_.size()); ++index) {
        const ExtraRow& extra = extras_[size_t(index)];
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(invoiceSplitLabel(extra.invoice));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("splitRemove-") + QString::number(index));
        remove->setAutoRaise(true);
        remove->setIcon(glyphIcon(Glyph::close, 18, AppTheme::current().scheme.onSurfaceVariant));
        remove->setToolTip(uiText(&L::remove, "Remove"));
        connect(remove, &QToolButton::clicked, this,
                [this, index] { QTimer::singleShot(0, this, [this, index] { removeExtraInvoice(index); }); });
        line->addWidget(label, 3);
        line->addWidget(extra.amount, 2);
        line->addWidget(remove);
        splitRows_->addWidget(row);
    }
}

AppFormField* PaymentScreen::extraAmountField(int index) const {
    return index >= 0 && index < int(extras_.size()) ? extras_[size_t(index)].amount : nullptr;
}

QCoro::Task<> PaymentScreen::addExtraInvoice() {
    if (!invoice_ || !hooks_.pickInvoice) co_return;
    QSet<QString> excluded{invoiceId_};
    for (const ExtraRow& row : extras_) excluded.insert(row.invoice.id);
    const QString customer = invoice_->accountName && !invoice_->accountName->isEmpty()
                                 ? *invoice_->accountName
                                 : invoice_->clientName.value_or(QString());
    QPointer<PaymentScreen> guard(this);
    const std::optional<Invoice> chosen = co_await hooks_.pickInvoice(this, excluded, customer);
    if (!guard || !chosen || excluded.contains(chosen->id)) co_return;
    const QString code = SectionFormats::read(container_).money.currencyCode();
    AppFormFieldOptions options = paymentAmountOptions(code, false);
    options.onChanged = [this](const QString&) { renderTotals(); };
    const double openBalance = chosen->balanceDue();
    options.validator = [openBalance](const QString& text) {
        return splitShareProblem(CurrencyInputFormatter::parse(text), openBalance);
    };
    auto* amount = new AppFormField(std::move(options));
    amount->setObjectName(QStringLiteral("splitAmount-") + QString::number(extras_.size()));
    amount->setText(CurrencyInputFormatter::fieldText(code, openBalance));
    extras_.push_back({amount, *chosen});
    render();
}

void PaymentScreen::removeExtraInvoice(int index) {
    if (index < 0 || index >= int(extras_.size())) return;
    AppFormField* amount = extras_[size_t(index)].amount;
    extras_.erase(extras_.begin() + index);
    amount->deleteLater();
    render();
}

void PaymentScreen::chooseMethod(const PaymentMethod& method) {
    method_ = method;
    methodField_->setSelectedMethod(method);
    render();
}

bool PaymentScreen::gatewayMethod() const {
    return method_ && method_->paymentGatewayId && !method_->paymentGatewayId->isEmpty();
}

bool PaymentScreen::checkMethod() const {
    return method_ && isCheckMethodName(method_->name);
}

void PaymentScreen::renderCardEntry() {
    if (!gatewayMethod()) {
        if (card_) {
            card_->wipe();
            card_->deleteLater();
            card_ = nullptr;
        }
        return;
    }
    if (card_ && cardGateway_ == method_->gatewayName) return;
    if (card_) card_->deleteLater();
    cardGateway_ = method_->gatewayName;
    card_ = new CardEntrySection(cardGateway_, [this](bool save) { saveCard_ = save; });
    card_->setSaveCard(saveCard_);
    cardHost_->addWidget(card_);
}

void PaymentScreen::renderCheckPhoto() {
    clearLayoutLater(checkHost_);
    if (!checkMethod()) return;
    QPointer<PaymentScreen> guard(this);
    checkHost_->addWidget(new CheckPhotoSection(checkPhoto_, [guard](std::optional<PlatformFile> photo) {
        // The section is rebuilt after the click that asked for it has been handled.
        QTimer::singleShot(0, guard, [guard, photo] {
            if (guard) guard->setCheckPhoto(photo);
        });
    }));
}

void PaymentScreen::setCheckPhoto(std::optional<PlatformFile> photo) {
    checkPhoto_ = std::move(photo);
    render();
}

void PaymentScreen::setPaymentDate(QDate date) {
    const QDate today = Clock::instance().now().toLocalTime().date();
    paymentDate_ = std::clamp(date, QDate(2020, 1, 1), today);
    render();
}

double PaymentScreen::remainingBalance() const {
    const double balance = invoice_ ? invoice_->balanceDue() : 0;
    return balance - CurrencyInputFormatter::parse(amount_ ? amount_->text() : QString());
}

void PaymentScreen::renderTotals() {
    if (!totalsHost_ || !invoice_) return;
    clearLayoutLater(totalsHost_);
    const SectionFormats formats = SectionFormats::read(container_);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("paymentTotals"));
    QColor tint = scheme.primary;
    tint.setAlphaF(0.1);
    card->setStyleSheet(
        QStringLiteral("#paymentTotals{background:%1;border-radius:12px;}").arg(tint.name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 12);
    const double amount = CurrencyInputFormatter::parse(amount_->text());
    PriceRowOptions paying{uiText(&L::paymentAmount, "Payment Amount"), formats.amount(amount)};
    paying.amountColor = scheme.primary;
    paying.bold = true;
    column->addWidget(new PriceRow(paying));
    if (splitBox_->isVisibleTo(form_) && !extras_.empty()) {
        double received = amount;
        for (const ExtraRow& row : extras_) received += CurrencyInputFormatter::parse(row.amount->text());
        column->addWidget(
            new PriceRow({uiText(&L::splitTotalReceived, "Total received"), formats.amount(received)}));
    }
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    column->addWidget(rule);
    PriceRowOptions remaining{uiText(&L::remainingBalance, "Remaining Balance"),
                              formats.amount(remainingBalance())};
    remaining.amountColor = kRecordBalanceAmber;
    auto* remainingRow = new PriceRow(remaining);
    remainingRow->setObjectName(QStringLiteral("remainingBalance"));
    column->addWidget(remainingRow);
    totalsHost_->addWidget(card);
}

bool PaymentScreen::validateAmounts() {
    bool valid = amount_->isVisibleTo(form_) ? amount_->validate() : true;
    if (!gatewayMethod())
        for (const ExtraRow& row : extras_) valid = row.amount->validate() && valid;
    return valid;
}

QString PaymentScreen::chargeCurrency() const {
    if (invoice_ && !invoice_->currency.isEmpty()) return invoice_->currency;
    return SectionFormats::read(container_).money.currencyCode();
}

QCoro::Task<> PaymentScreen::record() {
    if (saving_ || !invoice_) co_return;
    const bool methodChosen = methodField_->validate();
    if (!validateAmounts() || !methodChosen) {
        SnackBarHelper::showError(this, uiText(&L::missingRequiredFields, "Missing required fields"));
        co_return;
    }
    // While amounts are hidden the entry is not shown, but it still holds what would be sent: it is checked
    // against the open balance all the same, so that 0 or too much never leaves.
    if (!amount_->isVisibleTo(form_)) {
        if (const auto problem = invoiceAmountProblem(amount_->text(), invoice_->balanceDue())) {
            SnackBarHelper::showError(this, *problem);
            co_return;
        }
    }
    if (!paymentMethodReady(this, method_ ? &*method_ : nullptr, gatewayMethod() ? card_ : nullptr))
        co_return;
    setSaving(true);
    auto step = gatewayMethod() ? processOnline() : processManual();
    if (!co_await runPaymentRecord(this, std::move(step))) co_return;
    setSaving(false);
}

QCoro::Task<> PaymentScreen::processManual() {
    QPointer<PaymentScreen> guard(this);
    const CheckPhotoStep photo = co_await uploadCheckPhotoOrAsk(hooks_, this, checkMethod(), checkPhoto_);
    if (!guard || photo.aborted) co_return;
    const PaymentEntry entry =
        paymentEntryOf(*amount_, *method_, paymentDate_, *reference_, *notes_, photo.path);
    const auto actions = container_.notifier(paymentActionsProvider);
    if (!extras_.empty()) {
        QList<PaymentAllocation> allocations{{invoiceId_, entry.amount}};
        for (const ExtraRow& row : extras_)
            allocations << PaymentAllocation{row.invoice.id,
                                             CurrencyInputFormatter::parse(row.amount->text())};
        co_await actions->createSplitPayment(splitPaymentBody(allocations, entry));
    } else {
        co_await actions->createPayment(invoicePaymentBody(invoiceId_, entry));
        if (guard) invalidateInvoiceLists(container_);
    }
    if (guard) finishRecorded();
}

QCoro::Task<> PaymentScreen::processOnline() {
    QPointer<PaymentScreen> guard(this);
    ChargeDetails details;
    details.invoiceId = invoiceId_;
    const auto actions = container_.notifier(qbPaymentActionsProvider);
    const QbPaymentResult result =
        co_await actions->chargeCardDirect(card_->typedCard(), CurrencyInputFormatter::parse(amount_->text()),
                                           chargeCurrency(), saveCard_, details);
    if (!guard) co_return;
    if (result.succeeded) {
        card_->wipe();
        invalidateInvoiceLists(container_);
        finishRecorded();
        co_return;
    }
    // After an unknown outcome the card is cleared, so that pressing save again cannot charge it twice.
    if (result.outcomeUnknown) card_->wipe();
    showChargeFailure(this, result);
}

void PaymentScreen::finishRecorded() {
    closeAsRecorded(this, hooks_);
}

void PaymentScreen::setSaving(bool saving) {
    saving_ = saving;
    saveBar_->button()->setEnabled(!saving);
}

}  // namespace hm
