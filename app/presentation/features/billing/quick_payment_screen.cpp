#include "presentation/features/billing/quick_payment_screen.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "core/time/clock.h"
#include "data/models/app_currency.h"
#include "data/state/billing/payment_actions.h"
#include "data/state/billing/payment_bodies.h"
#include "data/state/billing/payment_methods_state.h"
#include "data/state/integrations/qb_payment_actions.h"
#include "presentation/common/actions/save_button_bar.h"
#include "presentation/common/banners/info_banner.h"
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
#include "presentation/common/selectors/client_selector_field.h"
#include "presentation/common/selectors/project_selector_field.h"
#include "presentation/common/selectors/project_selector_source.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/payment_amount_checks.h"
#include "presentation/features/billing/payment_outcome_texts.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/payments/card_entry_section.h"
#include "presentation/features/payments/check_photo_section.h"
#include "presentation/features/payments/check_photo_upload.h"
#include "presentation/features/payments/saved_payment_methods_list.h"
#include "presentation/features/project_form/account_contacts_picker.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr char16_t kQuickBoltGlyph = 0xea0b;
constexpr char16_t kQuickWarningGlyph = 0xe002;

}  // namespace

QuickPaymentScreen::QuickPaymentScreen(state::ProviderContainer& container, QuickPaymentInputs inputs,
                                       PaymentScreenHooks hooks, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , inputs_(std::move(inputs))
    , hooks_(std::move(hooks))
    , paymentDate_(Clock::instance().now().toLocalTime().date()) {
    setObjectName(QStringLiteral("quickPaymentScreen"));
    if (inputs_.quoteId && inputs_.quoteId->isEmpty()) inputs_.quoteId.reset();
    build();
    render();
}

QuickPaymentScreen::~QuickPaymentScreen() {
    for (auto& watch : watches_) watch->close();
}

void QuickPaymentScreen::build() {
    QVBoxLayout* layout = paymentPageFrame(this, hooks_, uiText(&L::newReceipt, "New Receipt"));
    QWidget* form = nullptr;
    QVBoxLayout* column = nullptr;
    QScrollArea* scroll = paymentFormScroll(&form, &column);
    bannerHost_ = new QVBoxLayout;
    column->addWidget(paymentFormBox(bannerHost_));

    const QString code = SectionFormats::read(container_).money.currencyCode();
    // Shown also while amounts are hidden: an entry is not a figure, and a receipt needs its amount.
    AppFormFieldOptions amount = paymentAmountOptions(code, true);
    amount.helperText =
        uiText(&L::paymentAmountHelper, "Total amount received from the client in this payment.");
    amount.autofocus = true;
    amount.validator = [](const QString& text) { return receiptAmountProblem(text); };
    amount_ = new AppFormField(std::move(amount));
    amount_->setObjectName(QStringLiteral("quickAmountField"));
    column->addWidget(amount_);

    PaymentMethodFieldParts method = companyPaymentMethodField(
        container_, hooks_, [this](const PaymentMethod& chosen) { chooseMethod(chosen); });
    methodField_ = method.field;
    methodField_->setObjectName(QStringLiteral("quickMethodField"));
    column->addWidget(methodField_);
    watches_.push_back(std::move(method.feed));
    auto* methodHelp = new QLabel(
        uiText(&L::paymentMethodHelper, "How the payment was made: check, cash, card, PIX, transfer, etc."));
    methodHelp->setWordWrap(true);
    styleLabel(methodHelp, TextRole::bodySmall, AppTheme::current().scheme.onSurfaceVariant);
    column->addWidget(methodHelp);
    clientHost_ = new QVBoxLayout;
    savedHost_ = new QVBoxLayout;
    cardHost_ = new QVBoxLayout;
    checkHost_ = new QVBoxLayout;
    column->addWidget(paymentFormBox(clientHost_));
    column->addWidget(paymentFormBox(savedHost_));
    column->addWidget(paymentFormBox(cardHost_));
    column->addWidget(paymentFormBox(checkHost_));

    column->addWidget(paymentDateField(
        hooks_, this, [this] { return paymentDate_; },
        [this](QDate date) {
            paymentDate_ = date;
            render();
        },
        &dateText_));

    AppFormFieldOptions description;
    description.label = uiText(&L::descriptionOptional, "Description (optional)");
    description.helperText = uiText(&L::paymentDescriptionHelper, "What the payment is for.");
    description.hint = uiText(&L::descriptionPlaceholder, "E.g.: Installation service, extra material...");
    description_ = new AppFormField(std::move(description));
    description_->setObjectName(QStringLiteral("quickDescriptionField"));
    column->addWidget(description_);
    reference_ = paymentReferenceField(true);
    reference_->setObjectName(QStringLiteral("quickReferenceField"));
    column->addWidget(reference_);
    notes_ = paymentNotesField(true);
    notes_->setObjectName(QStringLiteral("quickNotesField"));
    column->addWidget(notes_);
    column->addStretch(1);
    layout->addWidget(scroll, 1);

    SaveButtonBarOptions bar;
    bar.label = uiText(&L::registerReceipt, "Register Receipt");
    bar.icon = Glyph::check;
    bar.onSave = [this] { record(); };
    saveBar_ = new SaveButtonBar(std::move(bar));
    layout->addWidget(saveBar_);

    if (!isQuoteLinked()) {
        ClientSelectorOptions client;
        client.helperText =
            uiText(&L::paymentClientHelper,
                   "Client who made the payment. Optional for quick payments without linking.");
        client.onChanged = [this](const std::optional<ClientChoice>& choice) {
            const std::optional<QString> id = choice ? std::optional<QString>(choice->id) : std::nullopt;
            const QString name = choice ? choice->name : QString();
            QTimer::singleShot(0, this, [this, id, name] { chooseClient(id, name); });
        };
        auto* clientField = new ClientSelectorField(std::move(client), clientSelectorSource(container_));
        clientField->setObjectName(QStringLiteral("quickClientField"));
        column->insertWidget(column->indexOf(clientHost_->parentWidget()), clientField);
    }
}

bool QuickPaymentScreen::gatewayMethod() const {
    return method_ && method_->paymentGatewayId && !method_->paymentGatewayId->isEmpty();
}

bool QuickPaymentScreen::checkMethod() const {
    return method_ && isCheckMethodName(method_->name);
}

void QuickPaymentScreen::render() {
    const ColorScheme& scheme = AppTheme::current().scheme;
    clearLayoutLater(bannerHost_);
    InfoBannerOptions banner;
    if (!isQuoteLinked()) {
        banner.message = uiText(&L::quickPaymentBanner, "Quick payment — client & job optional");
        banner.icon = kQuickBoltGlyph;
    } else if (gatewayMethod()) {
        banner.message =
            uiText(&L::quotePaymentCardNotSupported,
                   "Cards cannot be charged directly on an estimate — use the payment link. Record "
                   "cash, check or transfer here.");
        banner.icon = kQuickWarningGlyph;
    } else {
        banner.message = (uiText(&L::quote, "Estimate") + QLatin1Char(' ') + inputs_.quoteLabel).trimmed();
        banner.icon = Glyph::receipt;
    }
    bannerText_ = banner.message;
    bannerHost_->addWidget(new InfoBanner(banner));

    clearLayoutLater(clientHost_);
    if (!isQuoteLinked() && clientId_) {
        ProjectSelectorOptions project;
        project.clientId = clientId_;
        project.projectId = projectId_;
        project.helperText = uiText(&L::paymentProjectHelper,
                                    "Link to a job to account for the payment in financial reports.");
        project.onChanged = [this](const std::optional<Project>& chosen) {
            const std::optional<QString> id = chosen ? std::optional<QString>(chosen->id) : std::nullopt;
            QTimer::singleShot(0, this, [this, id] { chooseProject(id); });
        };
        clientHost_->addWidget(
            new ProjectSelectorField(std::move(project), projectSelectorSource(container_)));
    }

    clearLayoutLater(savedHost_);
    if (clientId_ && gatewayMethod() && !isQuoteLinked()) {
        auto* heading = new QHBoxLayout;
        auto* icon = new QLabel;
        icon->setPixmap(glyphPixmap(0xe870, 20, scheme.primary));
        auto* title = new QLabel(uiText(&L::savedCards, "Saved cards"));
        styleLabel(title, TextRole::titleSmall, {}, QFont::DemiBold);
        auto* saved = new QPushButton(uiText(&L::saved, "Saved"));
        auto* fresh = new QPushButton(uiText(&L::newLabel, "New"));
        saved->setObjectName(QStringLiteral("savedCardMode"));
        fresh->setObjectName(QStringLiteral("newCardMode"));
        for (QPushButton* button : {saved, fresh}) button->setCheckable(true);
        saved->setChecked(savedCardMode_);
        fresh->setChecked(!savedCardMode_);
        connect(saved, &QPushButton::clicked, this,
                [this] { QTimer::singleShot(0, this, [this] { setSavedCardMode(true); }); });
        connect(fresh, &QPushButton::clicked, this,
                [this] { QTimer::singleShot(0, this, [this] { setSavedCardMode(false); }); });
        heading->addWidget(icon);
        heading->addWidget(title, 1);
        heading->addWidget(saved);
        heading->addWidget(fresh);
        savedHost_->addLayout(heading);
        if (savedCardMode_) {
            savedHost_->addWidget(new SavedPaymentMethodsList(
                container_, *clientId_, savedCard_ ? std::optional<QString>(savedCard_->id) : std::nullopt,
                [this](const QbPaymentToken& card) {
                    QTimer::singleShot(0, this, [this, card] { chooseSavedCard(card); });
                }));
        }
    }

    const bool showCard = gatewayMethod() && !savedCardMode_ && !isQuoteLinked();
    if (!showCard && card_) {
        card_->wipe();
        card_->deleteLater();
        card_ = nullptr;
    } else if (showCard && !card_) {
        card_ = new CardEntrySection(method_->gatewayName, [this](bool save) { saveCard_ = save; });
        card_->setSaveCard(saveCard_);
        cardHost_->addWidget(card_);
    }

    clearLayoutLater(checkHost_);
    if (checkMethod()) {
        QPointer<QuickPaymentScreen> guard(this);
        checkHost_->addWidget(new CheckPhotoSection(checkPhoto_, [guard](std::optional<PlatformFile> photo) {
            QTimer::singleShot(0, guard, [guard, photo] {
                if (guard) guard->setCheckPhoto(photo);
            });
        }));
    }
    dateText_->setText(
        SectionFormats::read(container_).dates.formatDate(QDateTime(paymentDate_, QTime(12, 0))));
}

void QuickPaymentScreen::chooseMethod(const PaymentMethod& method) {
    method_ = method;
    methodField_->setSelectedMethod(method);
    render();
}

void QuickPaymentScreen::chooseClient(const std::optional<QString>& clientId, const QString& clientName) {
    clientId_ = clientId;
    clientName_ = clientName;
    projectId_.reset();
    savedCard_.reset();
    savedCardMode_ = false;
    render();
}

void QuickPaymentScreen::chooseProject(const std::optional<QString>& projectId) {
    projectId_ = projectId;
}

void QuickPaymentScreen::setSavedCardMode(bool saved) {
    savedCardMode_ = saved;
    if (!saved) savedCard_.reset();
    render();
}

void QuickPaymentScreen::chooseSavedCard(const QbPaymentToken& card) {
    savedCard_ = card;
    render();
}

void QuickPaymentScreen::setCheckPhoto(std::optional<PlatformFile> photo) {
    checkPhoto_ = std::move(photo);
    render();
}

QCoro::Task<> QuickPaymentScreen::record() {
    if (saving_) co_return;
    const bool amountOk = amount_->validate();
    const bool methodOk = methodField_->validate();
    if (!amountOk || !methodOk) co_return;
    if (!paymentMethodReady(this, method_ ? &*method_ : nullptr, nullptr)) co_return;
    if (isQuoteLinked() && gatewayMethod()) {
        SnackBarHelper::showError(this, bannerText_);
        co_return;
    }
    if (gatewayMethod()) {
        // Saved-card mode charges only a picked saved card: the hidden typed fields are never sent.
        if (savedCardMode_ && !savedCard_) {
            SnackBarHelper::showError(this,
                                      uiText(&L::savedCards, "Saved cards") + QStringLiteral(": ") +
                                          uiText(&L::noSavedPaymentMethods, "No saved payment methods"));
            co_return;
        }
        if (!savedCardMode_ && !paymentMethodReady(this, &*method_, card_)) co_return;
    }
    saving_ = true;
    saveBar_->button()->setEnabled(false);
    auto step = gatewayMethod() ? processOnline() : processManual();
    if (!co_await runPaymentRecord(this, std::move(step))) co_return;
    saving_ = false;
    saveBar_->button()->setEnabled(true);
}

QCoro::Task<> QuickPaymentScreen::processManual() {
    QPointer<QuickPaymentScreen> guard(this);
    const CheckPhotoStep photo = co_await uploadCheckPhotoOrAsk(hooks_, this, checkMethod(), checkPhoto_);
    if (!guard || photo.aborted) co_return;
    const PaymentEntry entry =
        paymentEntryOf(*amount_, *method_, paymentDate_, *reference_, *notes_, photo.path);
    ReceiptLinks links;
    links.description = description_->text();
    links.quoteId = inputs_.quoteId;
    links.clientId = clientId_;
    links.projectId = projectId_;
    co_await container_.notifier(paymentActionsProvider)->createPayment(receiptPaymentBody(entry, links));
    if (guard) finishRecorded();
}

QCoro::Task<> QuickPaymentScreen::processOnline() {
    QPointer<QuickPaymentScreen> guard(this);
    const double amount = CurrencyInputFormatter::parse(amount_->text());
    ChargeDetails details;
    details.clientId = clientId_;
    details.projectId = projectId_;
    if (!description_->text().isEmpty()) details.description = description_->text();
    const QString currency = SectionFormats::read(container_).money.currencyCode();
    const auto actions = container_.notifier(qbPaymentActionsProvider);
    QbPaymentResult result;
    if (savedCardMode_ && savedCard_) {
        result = co_await actions->chargeWithSavedMethod(savedCard_->id, amount, currency, details);
    } else {
        result = co_await actions->chargeCardDirect(card_->typedCard(), amount, currency, saveCard_, details);
    }
    if (!guard) co_return;
    if (result.succeeded) {
        if (card_) card_->wipe();
        finishRecorded();
        co_return;
    }
    if (result.outcomeUnknown && card_) card_->wipe();
    showChargeFailure(this, result);
}

void QuickPaymentScreen::finishRecorded() {
    closeAsRecorded(this, hooks_);
}

}  // namespace hm
