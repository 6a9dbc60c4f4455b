// The six cards of the client form and the parts of them that follow the form's state.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/accounts_state.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/forms/numeric_input_formatter.h"
#include "presentation/common/forms/phone_input_field.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/entity_avatar_picker_sheet.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/payments/surcharge_override_field.h"
#include "presentation/common/selectors/address_autocomplete_field.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_form/account_selector_sheet.h"
#include "presentation/features/client_form/client_form_parts.h"
#include "presentation/features/client_form/client_form_screen.h"
#include "presentation/features/client_form/client_tags_field.h"
#include "presentation/features/client_form/document_language_field.h"
#include "presentation/features/client_form/form_switch_row.h"
#include "presentation/features/clients/client_source.h"
#include "presentation/features/clients/client_source_field.h"
#include "presentation/features/clients/client_type_selector.h"
#include "presentation/features/clients/dealer_type_selector.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kPercent = 0xeb58;
constexpr char16_t kSmartphone = 0xe32c;
constexpr char16_t kCategory = 0xe574;
constexpr char16_t kCalculate = 0xea5f;
constexpr char16_t kNotes = 0xe26c;
constexpr char16_t kApartment = 0xea40;
constexpr char16_t kSource = 0xf1c4;

// Keeps the text to what a pattern matched at its start, refusing the keystroke otherwise.
class PatternFormatter : public InputFormatter {
public:
    explicit PatternFormatter(const QString& pattern) : pattern_(QStringLiteral("^(?:") + pattern + u')') {}
    EditValue formatEditUpdate(const EditValue& oldValue, const EditValue& newValue) const override {
        const QRegularExpressionMatch match = pattern_.match(newValue.text);
        return match.hasMatch() && match.capturedLength() == newValue.text.size() ? newValue : oldValue;
    }

private:
    QRegularExpression pattern_;
};

QLabel* mutedLine(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    styleLabel(label, TextRole::bodySmall, AppTheme::current().scheme.onSurfaceVariant);
    return label;
}

AppFormField* textField(const QString& label, const QString& helper, std::optional<char16_t> icon,
                        TextCapitalization caps = TextCapitalization::none, QString objectName = {}) {
    AppFormFieldOptions options;
    options.label = label;
    options.helperText = helper;
    options.prefixIcon = icon;
    options.textCapitalization = caps;
    auto* field = new AppFormField(options);
    field->setObjectName(objectName);
    return field;
}

QWidget* rowOf(QList<QPair<QWidget*, int>> parts) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    for (const auto& [widget, stretch] : parts) line->addWidget(widget, stretch, Qt::AlignTop);
    return row;
}

DropdownItem item(const QString& value, const QString& text) {
    DropdownItem entry;
    entry.value = value;
    entry.text = text;
    return entry;
}

QString noDecimals(double value) {
    return QString::number(value, 'f', 0);
}

}  // namespace

void ClientFormScreen::buildCards() {
    cards_ = {buildTypeCard(),    buildBasicCard(),      buildPricingCard(),
              buildAddressCard(), buildCommissionCard(), buildNotesCard()};
    refreshVisibility();
    rebuildDuplicates();
    rebuildMap();
}

QWidget* ClientFormScreen::buildTypeCard() {
    auto* type = new ClientTypeSelector(values_.type, [this](ClientType chosen) { setClientType(chosen); });
    typeSelector_ = type;
    dealerTypeBox_ = new QWidget;
    auto* column = new QVBoxLayout(dealerTypeBox_);
    column->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(uiText(&AppLocalizations::dealerSubType, "Business type"));
    styleLabel(heading, TextRole::titleSmall, AppTheme::current().scheme.onSurface, 600);
    column->addWidget(heading);
    DealerTypeSelectorOptions options;
    options.selected = values_.dealerType;
    options.customType = values_.dealerTypeCustom;
    options.onChanged = [this](std::optional<DealerType> chosen) {
        values_.dealerType = chosen;
        dealerTypes_->setInputs(values_.dealerType, values_.dealerTypeCustom);
        refreshVisibility();
    };
    options.onCustomChanged = [this](std::optional<QString> custom) {
        values_.dealerTypeCustom = std::move(custom);
        dealerTypes_->setInputs(values_.dealerType, values_.dealerTypeCustom);
        refreshVisibility();
    };
    dealerTypes_ = new DealerTypeSelector(options);
    column->addWidget(dealerTypes_);
    return ClientFormParts::card(uiText(&AppLocalizations::clientType, "Client Type"),
                                 {type, dealerTypeBox_});
}

void ClientFormScreen::setClientType(ClientType type) {
    values_.type = type;
    // The automatic account belongs to a business client only.
    if (type != ClientType::dealer && values_.createAccount) {
        values_.createAccount = false;
        createAccount_->toggle()->setChecked(false);
    }
    typeSelector_->setSelected(type);
    refreshVisibility();
}

QWidget* ClientFormScreen::buildBasicCard() {
    name_ = AppFormField::name(
        nameLabel(), [] { return uiText(&AppLocalizations::pleaseEnterName, "Please enter your name"); },
        nullptr,
        uiText(&AppLocalizations::clientNameHelper,
               "Used as the display name in estimates, invoices, and jobs"),
        Glyph::personOutline);
    name_->setObjectName(QStringLiteral("ClientName"));
    name_->setText(values_.name);
    if (!isEditing())
        connect(name_->lineEdit(), &QLineEdit::textEdited, this,
                [this](const QString& text) { onNameChanged(text); });
    avatarHost_ = new QWidget;
    new QVBoxLayout(avatarHost_);
    avatarHost_->layout()->setContentsMargins(0, 0, 0, 0);
    accountHost_ = new QWidget;
    accountHost_->setObjectName(QStringLiteral("AccountFieldHost"));
    new QVBoxLayout(accountHost_);
    accountHost_->layout()->setContentsMargins(0, 0, 0, 0);
    identityHost_ = new QWidget;
    duplicateHost_ = new QWidget;
    duplicateHost_->setObjectName(QStringLiteral("DuplicateArea"));

    createAccount_ = new FormSwitchRow(
        uiText(&AppLocalizations::createAccountWithClient, "Create account automatically"),
        uiText(&AppLocalizations::createAccountWithClientDescription,
               "An account will be created with the same data as this client"),
        values_.createAccount,
        [this](bool on) {
            values_.createAccount = on;
            refreshVisibility();
        },
        true);

    email_ = AppFormField::email(&ClientFormParts::emailError, nullptr,
                                 uiText(&AppLocalizations::clientEmailHelper,
                                        "Used for sending estimates, invoices, and job notifications"));
    email_->setObjectName(QStringLiteral("ClientEmail"));
    email_->setText(values_.email);
    // Only the text counts: moving the caret around must not start another lookup.
    connect(email_->lineEdit(), &QLineEdit::textChanged, this, [this] { onEmailChanged(); });

    // An emptied number reports the bare calling code; the form keeps that as no number.
    const auto phoneOf = [](PhoneInputField* field, const QString& number) -> std::optional<QString> {
        return field->lineEdit()->text().trimmed().isEmpty() ? std::nullopt : std::optional<QString>(number);
    };
    PhoneInputOptions phone;
    phone.label = uiText(&AppLocalizations::phone, "Phone");
    phone.helperText =
        uiText(&AppLocalizations::clientPhoneHelper, "Main business phone number for this client");
    phone.prefixIcon = Glyph::phone;
    phone.initialValue = values_.phone;
    phone.onChanged = [this, phoneOf](const QString& number) { values_.phone = phoneOf(phone_, number); };
    phone_ = new PhoneInputField(phone);
    PhoneInputOptions cell;
    cell.label = uiText(&AppLocalizations::cellPhone, "Cell Phone");
    cell.helperText = uiText(&AppLocalizations::clientCellPhoneHelper,
                             "Mobile number for direct communication and SMS notifications");
    cell.prefixIcon = kSmartphone;
    cell.initialValue = values_.cell;
    cell.onChanged = [this, phoneOf](const QString& number) { values_.cell = phoneOf(cell_, number); };
    cell_ = new PhoneInputField(cell);
    phoneRow_ = new QWidget;
    auto* phones = new QBoxLayout(QBoxLayout::TopToBottom, phoneRow_);
    phones->setContentsMargins(0, 0, 0, 0);
    phones->setSpacing(12);
    phones->addWidget(phone_, 1);
    phones->addWidget(cell_, 1);

    language_ = new DocumentLanguageField(
        values_.locale, QString(), [this](std::optional<QString> tag) { values_.locale = std::move(tag); });

    auto* source = new ClientSourceField(clientSourceFromApi(values_.source),
                                         [this](ClientSource chosen) { values_.source = apiValue(chosen); });
    source->setObjectName(QStringLiteral("ClientSourceField"));
    QList<QWidget*> children{identityHost_, duplicateHost_, createAccount_, email_,
                             phoneRow_,     language_,      source};
    rebuildAvatar();
    return ClientFormParts::card(uiText(&AppLocalizations::basicInfo, "Basic Info"), children);
}

void ClientFormScreen::arrangeIdentity() {
    rebuildAvatar();
    for (QWidget* part : {avatarHost_, static_cast<QWidget*>(name_), accountHost_}) part->setParent(nullptr);
    delete identityHost_->layout();
    // The rows of the previous arrangement are empty now.
    for (QWidget* row : identityHost_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) row->deleteLater();
    auto* column = new QVBoxLayout(identityHost_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (wide_) {
        column->addWidget(avatarHost_, 0, Qt::AlignHCenter);
        column->addWidget(rowOf({{name_, 1}, {accountHost_, 1}}));
    } else {
        column->addWidget(rowOf({{avatarHost_, 0}, {name_, 1}}));
        column->addWidget(accountHost_);
    }
    for (QWidget* part : {avatarHost_, static_cast<QWidget*>(name_)}) part->show();
    refreshVisibility();
}

void ClientFormScreen::rebuildAvatar() {
    auto* layout = avatarHost_->layout();
    clearLayoutLater(layout);
    QString shown = name_->text();
    if (shown.isEmpty() && inputs_.client) shown = inputs_.client->name;
    if (shown.isEmpty()) shown = QStringLiteral("?");
    const int radius = wide_ ? 40 : 28;
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("ClientAvatarPicker"));
    holder->setFixedSize(radius * 2 + 4, radius * 2 + 4);
    auto* avatar = new UserAvatar(values_.avatarUrl.value_or(QString()), shown, radius, holder);
    avatar->move(0, 0);
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* badge = new QLabel(holder);
    badge->setPixmap(glyphIcon(Glyph::edit, 14, scheme.onPrimary).pixmap(14, 14));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(24, 24);
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px;").arg(scheme.primary.name()));
    badge->move(holder->width() - 26, holder->height() - 26);
    ClientFormParts::onClick(holder, [this, shown] {
        if (saving_) return;
        showEntityAvatarPicker(this, values_.avatarUrl, AvatarEntityKind::client, shown,
                               [self = QPointer<ClientFormScreen>(this)](std::optional<QString> url) {
                                   if (self) self->setAvatarChosen(std::move(url));
                               });
    });
    layout->addWidget(holder);
}

QWidget* ClientFormScreen::buildPricingCard() {
    QList<QWidget*> children;
    const std::optional<AuthCompany> signedIn = company();
    if (signedIn && signedIn->hasPermission(QStringLiteral("crm.set_client_discount"))) {
        const double max = signedIn->maxClientDiscountPercentage;
        AppFormFieldOptions options;
        options.label = uiText(&AppLocalizations::defaultDiscountPercent, "Default discount (%)");
        options.helperText = uiTexts().defaultDiscountHelper(noDecimals(max));
        options.prefixIcon = kPercent;
        options.suffix = new QLabel(QStringLiteral("%"));
        options.inputFormatters = {std::make_shared<NumericInputFormatter>(2, 0.0, 100.0)};
        options.validator = [max](const QString& text) -> std::optional<QString> {
            const QString trimmed = text.trimmed();
            if (trimmed.isEmpty()) return std::nullopt;
            bool ok = false;
            const double value = trimmed.toDouble(&ok);
            if (ok && value >= 0 && value <= max) return std::nullopt;
            return uiTexts().discountRangeError(noDecimals(max));
        };
        discount_ = new AppFormField(options);
        discount_->setObjectName(QStringLiteral("ClientDiscount"));
        discount_->setText(values_.discount);
        children << discount_;
    }
    children << new FormSwitchRow(
        uiText(&AppLocalizations::poRequired, "Purchase Order Required"),
        uiText(&AppLocalizations::poRequiredDescription,
               "When enabled, a purchase order number will be required to create orders for this client."),
        values_.poRequired, [this](bool on) { values_.poRequired = on; });
    children << new FormSwitchRow(uiText(&AppLocalizations::taxExempt, "Tax Exempt"),
                                  uiText(&AppLocalizations::taxExemptDescription,
                                         "When enabled, estimates for this client will have no sales tax, "
                                         "even if the price list charges tax."),
                                  values_.taxExempt, [this](bool on) { values_.taxExempt = on; });
    children << new SurchargeOverrideField(
        services_.cardFeeDefault, values_.surchargeOverride,
        [this](std::optional<bool> value) { values_.surchargeOverride = value; });
    children << new FormSwitchRow(uiText(&AppLocalizations::creditLimitEnabled, "Credit limit enabled"),
                                  QString(), values_.creditLimitEnabled, [this](bool on) {
                                      values_.creditLimitEnabled = on;
                                      refreshVisibility();
                                  });
    const state::AsyncValue<UserSettings> settings = container_.read(userSettingsProvider);
    const QString currency = settings.valueOrNull() && !settings.valueOrNull()->currency.isEmpty()
                                 ? settings.valueOrNull()->currency
                                 : QStringLiteral("USD");
    AppFormFieldOptions limit;
    limit.label = uiText(&AppLocalizations::creditLimit, "Credit Limit");
    limit.helperText =
        uiText(&AppLocalizations::creditLimitHelper, "Maximum credit amount allowed for this client");
    limit.prefixIcon = Glyph::attachMoney;
    limit.inputFormatters = {std::make_shared<CurrencyInputFormatter>(currency)};
    creditLimit_ = new AppFormField(limit);
    creditLimit_->setObjectName(QStringLiteral("ClientCreditLimit"));
    creditNotes_ = textField(
        uiText(&AppLocalizations::supplierNotes, "Notes"),
        uiText(&AppLocalizations::creditLimitNotesHelper, "Internal notes about the credit limit"), kNotes);
    creditNotes_->setText(values_.creditLimitNotes);
    creditBox_ = new QWidget;
    auto* credit = new QBoxLayout(QBoxLayout::TopToBottom, creditBox_);
    credit->setContentsMargins(0, 0, 0, 0);
    credit->setSpacing(12);
    credit->addWidget(creditLimit_, 1);
    credit->addWidget(creditNotes_, 1);
    children << creditBox_;
    return ClientFormParts::card(uiText(&AppLocalizations::pricingAndTerms, "Pricing & Terms"), children);
}

QWidget* ClientFormScreen::buildAddressCard() {
    AddressAutocompleteOptions options;
    options.label = uiText(&AppLocalizations::streetAddress, "Street Address");
    options.hint = uiText(&AppLocalizations::startTypingAddress, "Start typing the address...");
    options.onAddressSelected = [this](const AddressDetails& address) { onAddressSelected(address); };
    street_ = new AddressAutocompleteField(options, services_.addressLookup);
    street_->setObjectName(QStringLiteral("ClientStreet"));
    street_->lineEdit()->setText(values_.address);
    line2_ = textField(uiText(&AppLocalizations::addressLine2, "Apt, Suite, etc."),
                       uiText(&AppLocalizations::addressLine2Helper, "Suite, unit, floor, etc."), kApartment,
                       TextCapitalization::words);
    line2_->setText(values_.addressLine2);
    city_ = textField(uiText(&AppLocalizations::city, "City"), {}, std::nullopt, TextCapitalization::words,
                      QStringLiteral("ClientCity"));
    city_->setText(values_.city);
    state_ = textField(uiText(&AppLocalizations::state, "State"), {}, std::nullopt,
                       TextCapitalization::characters);
    state_->setText(values_.state);
    zip_ = textField(uiText(&AppLocalizations::zipCode, "ZIP Code"), {}, std::nullopt);
    zip_->setText(values_.zipCode);
    country_ =
        textField(uiText(&AppLocalizations::country, "Country"), {}, std::nullopt, TextCapitalization::words);
    country_->setText(values_.country);
    mapHost_ = new QWidget;
    mapHost_->setObjectName(QStringLiteral("ClientMapHost"));
    return ClientFormParts::card(
        uiText(&AppLocalizations::supplierAddress, "Address"),
        {mutedLine(uiText(&AppLocalizations::addressSearchHelper,
                          "Type the address to search automatically or fill in manually.")),
         street_, line2_, rowOf({{city_, 2}, {state_, 1}}), rowOf({{zip_, 1}, {country_, 1}}), mapHost_});
}

QWidget* ClientFormScreen::buildCommissionCard() {
    auto* enabled = new FormSwitchRow(
        uiText(&AppLocalizations::commissionAmount, "Commission"),
        uiText(&AppLocalizations::commissionEnabledDescription, "Enable commission for this client"),
        values_.commissionEnabled, [this](bool on) {
            values_.commissionEnabled = on;
            refreshVisibility();
        });
    AppDropdownFieldOptions type;
    type.label = uiText(&AppLocalizations::commissionType, "Commission Type");
    type.helperText =
        uiText(&AppLocalizations::commissionTypeHelper,
               "Inclusive: commission is already included in the price. Deductive: deducted from the total");
    type.prefixIcon = kCategory;
    type.value = values_.commissionType ? QVariant(*values_.commissionType) : QVariant();
    type.items = {item(QStringLiteral("inclusive"),
                       uiText(&AppLocalizations::commissionTypeInclusive, "Inclusive (added to total)")),
                  item(QStringLiteral("deductive"),
                       uiText(&AppLocalizations::commissionTypeDeductive, "Deductive (from margin)"))};
    type.onChanged = [this](const QVariant& value) {
        values_.commissionType = value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
        commissionType_->setValue(value);
    };
    commissionType_ = new AppDropdownField(type);
    AppDropdownFieldOptions rate;
    rate.label = uiText(&AppLocalizations::commissionRateType, "Rate Type");
    rate.helperText = uiText(&AppLocalizations::commissionRateTypeHelper,
                             "Percentage of total, fixed amount, or both combined");
    rate.prefixIcon = kCalculate;
    rate.value = values_.commissionRateType ? QVariant(*values_.commissionRateType) : QVariant();
    rate.items = {
        item(QStringLiteral("percentage"), uiText(&AppLocalizations::percentage, "Percentage")),
        item(QStringLiteral("fixed"), uiText(&AppLocalizations::commissionFixedAmount, "Fixed Amount")),
        item(QStringLiteral("both"), uiText(&AppLocalizations::commissionRateBoth, "Percentage + Fixed"))};
    rate.onChanged = [this](const QVariant& value) {
        values_.commissionRateType = value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
        rateType_->setValue(value);
        refreshVisibility();
    };
    rateType_ = new AppDropdownField(rate);
    AppFormFieldOptions pct;
    pct.label = uiText(&AppLocalizations::commissionPercentage, "Commission %");
    pct.helperText = uiText(&AppLocalizations::commissionPercentageHelper,
                            "Commission percentage applied to the total order value");
    pct.prefixIcon = kPercent;
    pct.inputFormatters = {std::make_shared<PatternFormatter>(QStringLiteral("\\d{0,3}\\.?\\d{0,2}"))};
    commissionPct_ = new AppFormField(pct);
    commissionPct_->setText(values_.commissionPercentage);
    AppFormFieldOptions fixed;
    fixed.label = uiText(&AppLocalizations::commissionFixedAmount, "Fixed Amount");
    fixed.helperText =
        uiText(&AppLocalizations::commissionFixedAmountHelper, "Fixed commission amount per order");
    fixed.prefixIcon = Glyph::attachMoney;
    fixed.inputFormatters = {std::make_shared<PatternFormatter>(QStringLiteral("\\d+\\.?\\d{0,2}|"))};
    commissionFixed_ = new AppFormField(fixed);
    commissionFixed_->setText(values_.commissionFixedAmount);
    auto* visible = new FormSwitchRow(
        uiText(&AppLocalizations::commissionVisibleToCustomer, "Show to Customer"),
        uiText(&AppLocalizations::commissionVisibleToCustomerDescription,
               "Show commission value on estimates and invoices sent to the customer"),
        values_.commissionVisibleToCustomer, [this](bool on) { values_.commissionVisibleToCustomer = on; });
    AppFormFieldOptions notes;
    notes.label = uiText(&AppLocalizations::commissionNotes, "Commission Notes");
    notes.helperText =
        uiText(&AppLocalizations::commissionNotesHelper, "Internal details about the commission agreement");
    notes.prefixIcon = kNotes;
    notes.textCapitalization = TextCapitalization::sentences;
    notes.maxLines = 2;
    commissionNotes_ = new AppFormField(notes);
    commissionNotes_->setText(values_.commissionNotes);
    commissionBox_ = new QWidget;
    auto* box = new QVBoxLayout(commissionBox_);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(12);
    for (QWidget* part : QList<QWidget*>{commissionType_, rateType_, commissionPct_, commissionFixed_,
                                         visible, commissionNotes_})
        box->addWidget(part);
    return ClientFormParts::card(uiText(&AppLocalizations::commissionAmount, "Commission"),
                                 {enabled, commissionBox_});
}

QWidget* ClientFormScreen::buildNotesCard() {
    notes_ = AppFormField::multiline(uiText(&AppLocalizations::supplierNotes, "Notes"), nullptr,
                                     uiText(&AppLocalizations::clientNotesHelper,
                                            "Internal notes about this client. Not visible to the client"));
    notes_->setText(values_.notes);
    tags_ = new ClientTagsField(values_.tags, [this](const QStringList& tags) { values_.tags = tags; });
    return ClientFormParts::card(
        uiText(&AppLocalizations::notesAndTags, "Notes & Tags"),
        {notes_, tags_,
         mutedLine(uiText(&AppLocalizations::tagsHelper,
                          "Tags to organize and filter clients (e.g., VIP, Wholesale, South Region)"))});
}

void ClientFormScreen::refreshVisibility() {
    const bool business = values_.type == ClientType::dealer;
    dealerTypeBox_->setVisible(business);
    name_->setLabel(nameLabel());
    createAccount_->setVisible(!isEditing() && !values_.accountId && business);
    const bool sameAsAccount = values_.accountId || (values_.createAccount && !isEditing() && business);
    language_->setInheritLabel(
        sameAsAccount ? uiText(&AppLocalizations::documentLanguageSameAsAccount, "Same as account")
                      : uiText(&AppLocalizations::documentLanguageSameAsCompany, "Same as company"));
    creditBox_->setVisible(values_.creditLimitEnabled);
    commissionBox_->setVisible(values_.commissionEnabled);
    const QString rate = values_.commissionRateType.value_or(QString());
    commissionPct_->setVisible(rate == u"percentage" || rate == u"both");
    commissionFixed_->setVisible(rate == u"fixed" || rate == u"both");
    accountHost_->setVisible(showAccountField());
}

// ---- account field

bool ClientFormScreen::showAccountField() const {
    if (isEditing() || values_.type == ClientType::dealer || values_.accountId) return true;
    // A new individual client: only when the company has accounts (or the list is not known yet).
    return !accounts_ || !accounts_->isEmpty();
}

void ClientFormScreen::rebuildAccountField() {
    const state::AsyncValue<QList<Account>> loaded = container_.read(accountsListProvider);
    accounts_ = loaded.hasValue() ? std::optional<QList<Account>>(loaded.value()) : std::nullopt;
    auto* layout = accountHost_->layout();
    clearLayoutLater(layout);
    account_ = nullptr;
    const ColorScheme& scheme = AppTheme::current().scheme;
    if (loaded.isLoading() && !loaded.hasValue()) {
        auto* bar = new QProgressBar;
        bar->setObjectName(QStringLiteral("AccountLoading"));
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(3);
        layout->addWidget(bar);
    } else if (!loaded.hasValue()) {
        // Without the list the user can still name an account to be created with the client.
        AppFormFieldOptions options;
        options.label = uiText(&AppLocalizations::account, "Account");
        options.prefixIcon = Glyph::business;
        options.onChanged = [this](const QString& text) { values_.accountName = text; };
        account_ = new AppFormField(options);
        account_->setObjectName(QStringLiteral("AccountNameText"));
        account_->setText(values_.accountName);
        layout->addWidget(account_);
    } else {
        const Account* chosen = nullptr;
        for (const Account& account : *accounts_)
            if (values_.accountId && account.id == *values_.accountId) chosen = &account;
        auto* suffix = new QWidget;
        auto* icons = new QHBoxLayout(suffix);
        icons->setContentsMargins(0, 0, 0, 0);
        icons->setSpacing(0);
        if (chosen) {
            auto* clear = new QToolButton;
            clear->setObjectName(QStringLiteral("AccountClear"));
            clear->setIcon(glyphIcon(Glyph::close, 18, scheme.onSurfaceVariant));
            clear->setAutoRaise(true);
            connect(clear, &QToolButton::clicked, this, [this] { clearAccount(); });
            icons->addWidget(clear);
        }
        auto* arrow = new QLabel;
        arrow->setPixmap(glyphIcon(Glyph::arrowDropDown, 22, scheme.onSurfaceVariant).pixmap(22, 22));
        icons->addWidget(arrow);
        AppFormFieldOptions options;
        options.label = uiText(&AppLocalizations::account, "Account");
        options.helperText =
            uiText(&AppLocalizations::accountHelper,
                   "Group clients under a business account for consolidated billing and reporting");
        options.prefixIcon = Glyph::business;
        options.hint = uiText(&AppLocalizations::selectAccount, "Select Account");
        options.suffix = suffix;
        auto* box = new AppFormField(options);
        box->setObjectName(QStringLiteral("AccountBox"));
        box->lineEdit()->setReadOnly(true);
        box->setText(chosen ? chosen->name : QString());
        ClientFormParts::onClick(box->lineEdit(), [this] { showAccountSelector(); });
        layout->addWidget(box);
    }
    refreshVisibility();
}

void ClientFormScreen::selectAccount(const Account& account) {
    values_.accountId = account.id;
    values_.accountName = account.name;
    if (account.defaultPriceListId)
        values_.priceListId = ClientFormValues::wholeNumber(account.defaultPriceListId);
    rebuildAccountField();
}

void ClientFormScreen::accountCreated(const Account& account) {
    values_.accountId = account.id;
    values_.accountName = account.name;
    container_.invalidate(accountsListProvider);
    rebuildAccountField();
}

void ClientFormScreen::clearAccount() {
    values_.accountId.reset();
    values_.accountName.clear();
    rebuildAccountField();
}

QCoro::Task<void> ClientFormScreen::showAccountSelector() {
    if (!accounts_) co_return;
    QPointer<ClientFormScreen> self(this);
    const QList<Account> accounts = *accounts_;
    AccountSelectorSheet::Callbacks callbacks;
    callbacks.selected = [self](const Account& account) {
        if (self) self->selectAccount(account);
    };
    callbacks.created = [self](const Account& account) {
        if (self) self->accountCreated(account);
    };
    std::shared_ptr<CrmRepository> repository = container_.read(crmRepositoryProvider());
    callbacks.createAccount = [repository](AccountFields fields) {
        return repository->createAccount(std::move(fields));
    };
    callbacks.addressLookup = services_.addressLookup;
    co_await AccountSelectorSheet::show(this, accounts, values_.accountId, std::move(callbacks));
}

}  // namespace hm
