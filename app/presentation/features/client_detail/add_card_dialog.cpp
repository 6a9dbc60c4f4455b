#include "presentation/features/client_detail/add_card_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "data/repositories/qb_payments_repository.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/input_formatter_binding.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/payments/card_preview.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_detail/card_entry_formatters.h"
#include "presentation/features/client_detail/client_card_parts.h"
#include "presentation/features/client_detail/client_glyphs.h"
#include "presentation/features/payments/card_web_view_screen.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

using L = AppLocalizations;

QLineEdit* field(const QString& placeholder, const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(placeholder);
    return edit;
}

QLabel* errorLabel(QWidget* parent, const char* name) {
    auto* label = plainLabel(QString(), TextRole::bodySmall, parent, AppTheme::current().scheme.error);
    label->setObjectName(QString::fromLatin1(name));
    label->hide();
    return label;
}

void showError(QLabel* label, const std::optional<QString>& error) {
    label->setText(error.value_or(QString()));
    label->setVisible(error.has_value());
}

}  // namespace

AddCardDialog::AddCardDialog(ClientDetailContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("AddCardDialog"));
    setWindowTitle(uiText(&L::addCard, "Add Card"));
    const QWidget* window = parent ? parent->window() : nullptr;
    const bool wide = !window || window->width() >= 600;
    setFixedWidth(wide ? 730 : 400);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    auto* heading = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(ClientGlyph::creditCard, 24, scheme.primary));
    heading->addWidget(icon);
    heading->addWidget(plainLabel(windowTitle(), TextRole::titleLarge, this, {}, QFont::DemiBold), 1);
    layout->addLayout(heading);

    auto* gateways = new QWidget(this);
    gatewaySection_ = new QVBoxLayout(gateways);
    gatewaySection_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gateways);

    preview_ = new CardPreview({}, this);
    preview_->setFixedWidth(280);
    QWidget* fields = buildFields();
    if (wide) {
        auto* row = new QHBoxLayout;
        row->setSpacing(24);
        row->addWidget(fields, 1);
        row->addWidget(preview_, 0, Qt::AlignTop);
        layout->addLayout(row);
    } else {
        layout->addWidget(preview_, 0, Qt::AlignHCenter);
        layout->addWidget(fields);
    }

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    cancel_ = new QPushButton(uiText(&L::cancel, "Cancel"), this);
    cancel_->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    saveButton_ = new QPushButton(glyphIcon(Glyph::save, 18, scheme.primary), uiText(&L::save, "Save"), this);
    saveButton_->setObjectName(QStringLiteral("AddCardSave"));
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    actions->addWidget(cancel_);
    actions->addWidget(saveButton_);
    layout->addLayout(actions);

    gatewaysWatch_ = std::make_unique<state::ProviderSubscription>(context_.container->listen(
        availablePaymentGatewaysProvider, [this](const auto&) { renderGateways(); }));
    renderGateways();
}

AddCardDialog::~AddCardDialog() {
    if (gatewaysWatch_) gatewaysWatch_->close();
    wipeFields();
}

QWidget* AddCardDialog::buildFields() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new QLabel(uiText(&L::cardNumber, "Card Number"), box));
    number_ = field(QStringLiteral("4111 1111 1111 1111"), "CardNumberField", box);
    number_->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    new InputFormatterBinding(
        number_, {std::make_shared<AllowedCharactersFormatter>(QStringLiteral("[0-9]")),
                  std::make_shared<LengthLimitFormatter>(16), std::make_shared<CardNumberFormatter>()});
    column->addWidget(number_);
    numberError_ = errorLabel(box, "CardNumberError");
    column->addWidget(numberError_);
    column->addSpacing(8);

    auto* pair = new QGridLayout;
    pair->setHorizontalSpacing(12);
    pair->setVerticalSpacing(4);
    pair->addWidget(new QLabel(QStringLiteral("MM/YY"), box), 0, 0);
    pair->addWidget(new QLabel(QStringLiteral("CVC"), box), 0, 1);
    expiry_ = field(QStringLiteral("MM/YY"), "CardExpiryField", box);
    expiry_->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData);
    new InputFormatterBinding(
        expiry_, {std::make_shared<AllowedCharactersFormatter>(QStringLiteral("[0-9/]")),
                  std::make_shared<LengthLimitFormatter>(5), std::make_shared<ExpiryDateFormatter>()});
    pair->addWidget(expiry_, 1, 0);
    cvc_ = field(QStringLiteral("123"), "CardCvcField", box);
    cvc_->setEchoMode(QLineEdit::Password);
    cvc_->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhHiddenText);
    new InputFormatterBinding(cvc_, {std::make_shared<AllowedCharactersFormatter>(QStringLiteral("[0-9]")),
                                     std::make_shared<LengthLimitFormatter>(4)});
    pair->addWidget(cvc_, 1, 1);
    expiryError_ = errorLabel(box, "CardExpiryError");
    cvcError_ = errorLabel(box, "CardCvcError");
    pair->addWidget(expiryError_, 2, 0);
    pair->addWidget(cvcError_, 2, 1);
    column->addLayout(pair);
    column->addSpacing(8);

    column->addWidget(new QLabel(uiText(&L::cardholderName, "Cardholder Name"), box));
    name_ = field(uiText(&L::nameOnCard, "Name on card"), "CardholderField", box);
    column->addWidget(name_);
    column->addSpacing(8);
    makeDefault_ = new QCheckBox(uiText(&L::setAsDefaultCard, "Set as default card"), box);
    makeDefault_->setObjectName(QStringLiteral("SetDefaultCardBox"));
    column->addWidget(makeDefault_);

    for (QLineEdit* edit : {number_, expiry_, name_})
        connect(edit, &QLineEdit::textChanged, this, [this] { updatePreview(); });
    return box;
}

void AddCardDialog::renderGateways() {
    clearLayoutLater(gatewaySection_);
    const auto state = context_.container->read(availablePaymentGatewaysProvider);
    const ColorScheme& scheme = AppTheme::current().scheme;
    if (state.isLoading() && !state.valueOrNull()) {
        auto* bar = new QProgressBar;
        bar->setRange(0, 0);
        bar->setFixedHeight(3);
        bar->setTextVisible(false);
        gatewaySection_->addWidget(bar);
        return;
    }
    if (state.hasError() && !state.valueOrNull()) {
        gatewaySection_->addWidget(plainLabel(uiText(&L::couldNotLoadGateways, "Could not load gateways"),
                                              TextRole::bodyMedium, nullptr, scheme.error));
        return;
    }
    const std::vector<PaymentGatewayInfo>& gateways = *state.valueOrNull();
    auto strip = [&](char16_t icon, const QString& text, const QColor& tint, const char* name) {
        auto* box = new QFrame;
        box->setObjectName(QString::fromLatin1(name));
        box->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: 8px; }")
                               .arg(QString::fromLatin1(name), tint.name(QColor::HexArgb)));
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(12, 8, 12, 8);
        auto* iconView = new QLabel(box);
        iconView->setPixmap(glyphPixmap(icon, 18, scheme.onSurfaceVariant));
        row->addWidget(iconView);
        auto* label = plainLabel(text, TextRole::bodyMedium, box);
        label->setWordWrap(true);
        row->addWidget(label, 1);
        gatewaySection_->addWidget(box);
    };
    if (gateways.empty()) {
        QColor tint = scheme.error;
        tint.setAlphaF(0.12);
        strip(ClientGlyph::warning,
              uiText(&L::noPaymentGatewayConfigured,
                     "No payment gateway configured. Please set up Stripe or QuickBooks Payments first."),
              tint, "NoGatewayStrip");
        return;
    }
    if (!gateway_) gateway_ = gateways.front().gateway;
    if (gateways.size() == 1) {
        QColor tint = scheme.onSurface;
        tint.setAlphaF(0.06);
        strip(ClientGlyph::payment, uiTexts().savingVia(gateways.front().displayName), tint,
              "SavingViaStrip");
        return;
    }
    auto* label = new QLabel(uiText(&L::paymentGateway, "Payment Gateway"));
    gatewaySection_->addWidget(label);
    auto* choice = new QComboBox;
    choice->setObjectName(QStringLiteral("GatewayChoice"));
    for (const PaymentGatewayInfo& gateway : gateways) choice->addItem(gateway.displayName, gateway.gateway);
    choice->setCurrentIndex(std::max(0, choice->findData(*gateway_)));
    connect(choice, &QComboBox::activated, this, [this, choice](int index) {
        const QString key = choice->itemData(index).toString();
        if (!key.isEmpty()) gateway_ = key;
    });
    gatewaySection_->addWidget(choice);
}

void AddCardDialog::updatePreview() {
    const QString expiry = expiry_->text();
    const qsizetype slash = expiry.indexOf(QLatin1Char('/'));
    CardPreviewData data;
    data.number = number_->text();
    data.holderName = name_->text();
    data.expiryMonth = slash < 0 ? expiry : expiry.left(slash);
    data.expiryYear = slash < 0 ? QString() : expiry.mid(slash + 1);
    preview_->setData(data);
}

bool AddCardDialog::validate() {
    const std::optional<QString> number = cardNumberError(number_->text());
    const std::optional<QString> expiry = cardExpiryError(expiry_->text());
    const std::optional<QString> cvc = cardCvcError(cvc_->text());
    showError(numberError_, number);
    showError(expiryError_, expiry);
    showError(cvcError_, cvc);
    return !number && !expiry && !cvc;
}

void AddCardDialog::setSaving(bool saving) {
    saving_ = saving;
    cancel_->setEnabled(!saving);
    saveButton_->setEnabled(!saving);
}

void AddCardDialog::wipeFields() {
    // setText drops the fields' undo history too, so no typed digit stays behind in the widgets.
    for (QLineEdit* edit : {number_, expiry_, cvc_, name_}) {
        if (edit) edit->setText(QString());
    }
}

void AddCardDialog::done(int result) {
    wipeFields();
    QDialog::done(result);
}

QCoro::Task<> AddCardDialog::save() {
    if (saving_) co_return;
    if (gateway_ == u"stripe" || gateway_ == u"helcim") {
        const QString gateway = *gateway_;
        openGatewayForm(gateway);
        co_return;
    }
    if (!validate()) co_return;
    QPointer<AddCardDialog> self(this);
    setSaving(true);
    TypedCard card;
    card.number = number_->text();
    card.number.remove(QRegularExpression(QStringLiteral("\\s")));
    const CardExpiryParts expiry = splitCardExpiry(expiry_->text());
    card.expMonth = expiry.month;
    card.expYear = expiry.year;
    card.cvc = cvc_->text().trimmed();
    const QString holder = name_->text().trimmed();
    if (!holder.isEmpty()) card.nameOnCard = holder;
    const bool makeDefault = makeDefault_->isChecked();
    const std::optional<QString> gateway = gateway_;
    const QString clientId = context_.client.id;
    std::exception_ptr failure;
    try {
        const auto repository = context_.container->read(qbPaymentsRepositoryProvider());
        co_await repository->saveCardDirect(clientId, std::move(card), makeDefault, gateway);
    } catch (...) {
        failure = std::current_exception();
    }
    card.wipe();
    if (!self) co_return;
    self->setSaving(false);
    if (failure) {
        SnackBarHelper::showError(self, uiText(&L::errorSavingCard, "Error saving card") +
                                            QStringLiteral(": ") + failureText(failure));
        co_return;
    }
    self->accept();
}

QCoro::Task<> AddCardDialog::openGatewayForm(QString gateway) {
    const std::optional<QString> token = context_.sessionToken ? context_.sessionToken() : std::nullopt;
    if (!token || token->isEmpty()) {
        SnackBarHelper::showError(this, uiText(&L::sessionExpired, "Session expired"));
        co_return;
    }
    QPointer<QWidget> page(context_.page);
    reject();
    // The gateways' own card forms are not embedded on this desktop system: their pages say so and answer
    // nothing, so no card is saved.
    if (!page) co_return;
    if (gateway == u"helcim")
        co_await HelcimCardWebViewScreen::show(page, *token, context_.client.id);
    else
        co_await StripeCardWebViewScreen::show(page, *token, context_.client.id);
}

QCoro::Task<bool> AddCardDialog::show(ClientDetailContext context) {
    auto* dialog = new AddCardDialog(context, context.page);
    const int result = co_await runDialog(dialog);
    co_return result == QDialog::Accepted;
}

}  // namespace hm
