// The cards and controls of the account form; the screen's state and save live in account_form_screen.cpp.
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "core/state/provider_container.h"
#include "core/utils/number_text.h"
#include "data/models/crm/account_type_item.h"
#include "data/models/quotes/pricing_settings.h"
#include "data/state/crm/account_types_state.h"
#include "data/state/crm/pricing_settings_state.h"
#include "presentation/common/cards/divider_section_header.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/forms/numeric_input_formatter.h"
#include "presentation/common/forms/phone_input_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/entity_avatar_picker_sheet.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/payments/surcharge_override_field.h"
#include "presentation/common/selectors/address_autocomplete_field.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/account_form/account_form_screen.h"
#include "presentation/features/account_form/payment_terms_dialog.h"
#include "presentation/features/accounts/account_type_label.h"
#include "presentation/features/accounts/dropdown_choice.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr char16_t kCategory = 0xe574;
constexpr char16_t kToggle = 0xe9f6;
constexpr char16_t kPercent = 0xeb58;
constexpr char16_t kGlobe = 0xe80b;
constexpr char16_t kFax = 0xead8;
constexpr char16_t kSmartphone = 0xe32c;
constexpr char16_t kWallet = 0xe850;
constexpr char16_t kNote = 0xe06f;
constexpr char16_t kPlaylistAdd = 0xe03b;
constexpr char16_t kApartment = 0xea40;

QWidget* card(const QString& title, const QList<QWidget*>& children, int spacing = 16) {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("accountFormCard"));
    const HmColors& colors = hmColors(frame);
    frame->setStyleSheet(
        QStringLiteral("#accountFormCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(spacing);
    layout->addWidget(new DividerSectionHeader(title));
    for (QWidget* child : children)
        if (child) layout->addWidget(child);
    return frame;
}

QWidget* row(const QList<QWidget*>& children, const QList<int>& stretches = {}, int spacing = 12) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (int i = 0; i < children.size(); ++i)
        if (children[i]) layout->addWidget(children[i], stretches.value(i, 1), Qt::AlignTop);
    return box;
}

DropdownItem noneItem(const QString& text) {
    DropdownItem item;
    item.text = text;
    item.muted = true;
    return item;
}

}  // namespace

QWidget* AccountFormScreen::basicCard(bool paired) {
    auto* name = AppFormField::name(
        uiText(&L::accountName, "Account Name"), [] { return uiText(&L::requiredField, "Required field"); },
        nullptr, uiText(&L::accountNameHelper, "Business or partner name (e.g., ABC Builders)"),
        Glyph::business, [this](const QString& text) { state_.name = text; });
    name->setObjectName(QStringLiteral("accountNameField"));
    name->setText(state_.name);
    validated_ << name;
    auto* email =
        AppFormField::email([](const QString& text) { return accountEmailError(text); }, nullptr,
                            uiText(&L::accountEmailHelper, "Main contact email for the partner business"),
                            [this](const QString& text) { state_.email = text; });
    email->setObjectName(QStringLiteral("accountEmailField"));
    email->setText(state_.email);
    validated_ << email;
    const auto phoneField = [this](const QString& label, const QString& helper, char16_t icon,
                                   std::optional<QString>* target) {
        PhoneInputOptions options;
        options.label = label;
        options.helperText = helper;
        options.initialValue = *target;
        options.prefixIcon = icon;
        options.onChanged = [target](const QString& text) { *target = text; };
        return new PhoneInputField(options);
    };
    QWidget* phone = phoneField(uiText(&L::phone, "Phone"),
                                uiText(&L::accountPhoneHelper, "Business phone for the account"),
                                Glyph::phone, &state_.phone);
    QWidget* cell =
        phoneField(uiText(&L::cellPhone, "Cell Phone"),
                   uiText(&L::accountCellHelper, "Primary contact's cell phone"), kSmartphone, &state_.cell);
    QWidget* fax = phoneField(QStringLiteral("Fax"), QString(), kFax, &state_.fax);
    AppFormField* website =
        textField(QStringLiteral("Website"), &state_.website,
                  uiText(&L::accountWebsiteHelper, "Partner business website for quick reference"), kGlobe);
    website->setObjectName(QStringLiteral("accountWebsiteField"));
    AppFormField* taxId = textField(
        uiText(&L::taxId, "Tax ID"), &state_.taxId,
        uiText(&L::accountTaxIdHelper, "Used in tax documents (invoices, estimates)"), Glyph::badge);

    AppDropdownFieldOptions language;
    language.label = uiText(&L::documentLanguage, "Document language");
    language.value = state_.locale ? QVariant(*state_.locale) : QVariant();
    language.items = {noneItem(uiText(&L::documentLanguageSameAsCompany, "Same as company")),
                      dropdownChoice(QStringLiteral("en"), QStringLiteral("English")),
                      dropdownChoice(QStringLiteral("pt_BR"), QStringLiteral("Português")),
                      dropdownChoice(QStringLiteral("es"), QStringLiteral("Español"))};
    language.prefixIcon = Glyph::language;
    language.onChanged = [this](const QVariant& value) {
        state_.locale = value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
        rebuild();
    };
    auto* languageField = new AppDropdownField(language);

    QList<QWidget*> children{avatarPicker(), name};
    if (paired) {
        children << row({typeDropdown(), statusDropdown()}) << row({email, phone, cell}) << languageField
                 << row({fax, website, taxId});
    } else {
        children << typeDropdown() << statusDropdown() << email << phone << cell << fax << languageField
                 << website << taxId;
    }
    children << managerSelector();
    return card(uiText(&L::basicInfo, "Basic Info"), children);
}

QWidget* AccountFormScreen::avatarPicker() {
    const QString display = !state_.name.isEmpty() ? state_.name : account_ ? account_->name : QString();
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("accountAvatarButton"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    // The picture sits at a fixed place inside the button, and the button's size is in its own style: the
    // theme's button sizes would otherwise override the fixed size and cut the circle.
    button->setStyleSheet(
        QStringLiteral("QPushButton#accountAvatarButton { background: transparent; border: none;"
                       " padding: 0; min-width: 84px; min-height: 84px; }"));
    button->setFixedSize(84, 84);
    auto* avatar = new UserAvatar(state_.avatarUrl.value_or(QString()),
                                  display.isEmpty() ? QStringLiteral("?") : display, 40, button);
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    avatar->setGeometry(2, 2, 80, 80);
    connect(button, &QPushButton::clicked, this, [this] {
        if (!saving_) editAvatar();
    });
    layout->addStretch(1);
    layout->addWidget(button);
    layout->addStretch(1);
    // The card lays its rows out from their hints before the button is polished; the row keeps the
    // picture's full height whatever the theme's button sizes say.
    holder->setFixedHeight(84);
    return holder;
}

void AccountFormScreen::editAvatar() {
    const QString display = !state_.name.isEmpty() ? state_.name : account_ ? account_->name : QString();
    QPointer<AccountFormScreen> self(this);
    showEntityAvatarPicker(this, state_.avatarUrl, AvatarEntityKind::account, display,
                           [self](std::optional<QString> url) {
                               if (!self) return;
                               self->state_.avatarUrl = url;
                               self->state_.avatarChanged = true;
                               self->rebuild();
                           });
}

QWidget* AccountFormScreen::typeDropdown() {
    const auto types = container_.read(accountTypesProvider);
    AppDropdownFieldOptions options;
    options.label = uiText(&L::accountType, "Account type");
    options.prefixIcon = kCategory;
    options.value = state_.typeSlug ? QVariant(*state_.typeSlug) : QVariant();
    if (types.hasError() && !types.hasValue()) return nullptr;
    if (const QList<AccountTypeItem>* list = types.valueOrNull()) {
        options.helperText =
            uiText(&L::accountTypeHelper, "Classify the account to filter and generate reports by type");
        options.items << noneItem(uiText(&L::none, "None"));
        for (const AccountTypeItem& type : *list)
            if (type.isActive) options.items << dropdownChoice(type.slug, accountTypeItemLabel(type));
        options.onChanged = [this](const QVariant& value) {
            state_.typeSlug = value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
            rebuild();
        };
    }
    auto* field = new AppDropdownField(options);
    field->setObjectName(QStringLiteral("accountTypeField"));
    return field;
}

QWidget* AccountFormScreen::statusDropdown() {
    AppDropdownFieldOptions options;
    options.label = uiText(&L::status, "Status");
    options.helperText =
        uiText(&L::accountStatusHelper, "Inactive accounts won't appear as an option when linking clients");
    options.prefixIcon = kToggle;
    options.value = state_.status;
    options.items = {dropdownChoice(QStringLiteral("active"), uiText(&L::active, "ACTIVE")),
                     dropdownChoice(QStringLiteral("inactive"), uiText(&L::inactive, "Inactive"))};
    options.onChanged = [this](const QVariant& value) {
        if (value.isNull() || value.toString().isEmpty()) return;
        state_.status = value.toString();
        rebuild();
    };
    return new AppDropdownField(options);
}

QWidget* AccountFormScreen::managerSelector() {
    if (!members_) return nullptr;
    AppDropdownFieldOptions options;
    options.label = uiText(&L::defaultProjectManager, "Default Project Manager");
    options.helperText = uiText(&L::defaultProjectManagerDescription,
                                "Team member pre-selected as the responsible on new jobs for this account");
    options.prefixIcon = Glyph::person;
    options.items << noneItem(uiText(&L::none, "None"));
    bool listed = false;
    for (const TeamMember& member : *members_) {
        if (!member.isActive || !member.user) continue;
        options.items << dropdownChoice(
            member.userId, member.user->name.isEmpty() ? QStringLiteral("U") : member.user->name);
        listed = listed || member.userId == state_.defaultProjectManagerId;
    }
    if (options.items.size() == 1) return nullptr;
    options.value = listed ? QVariant(*state_.defaultProjectManagerId) : QVariant();
    options.onChanged = [this](const QVariant& value) {
        state_.defaultProjectManagerId =
            value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
        rebuild();
    };
    return new AppDropdownField(options);
}

QWidget* AccountFormScreen::addressCard() {
    auto* caption = new QLabel(
        uiText(&L::accountAddressHelper, "Business address shown on invoices and used for route planning"));
    caption->setWordWrap(true);
    styleLabel(caption, TextRole::bodySmall, hmColors(this)[u"muted"]);
    AddressAutocompleteOptions streetOptions;
    streetOptions.label = uiText(&L::streetAddress, "Street Address");
    streetOptions.hint = uiText(&L::startTypingAddress, "Start typing the address...");
    streetOptions.onAddressSelected = [this](const AddressDetails& details) {
        state_.applyAddress(details);
        rebuild();
    };
    auto* street = new AddressAutocompleteField(streetOptions, services_.addressLookup);
    street->lineEdit()->setText(state_.address);
    connect(street->lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& text) { state_.address = text; });
    QList<QWidget*> children{
        caption, street,
        textField(uiText(&L::addressLine2, "Apt, Suite, etc."), &state_.addressLine2, {}, kApartment),
        row({textField(uiText(&L::city, "City"), &state_.city),
             textField(uiText(&L::state, "State"), &state_.state)},
            {2, 1}),
        row({textField(uiText(&L::zipCode, "ZIP Code"), &state_.zipCode),
             textField(uiText(&L::country, "Country"), &state_.country)})};
    if (state_.latitude && state_.longitude) children << mapPreview();
    return card(uiText(&L::supplierAddress, "Address"), children, 12);
}

QWidget* AccountFormScreen::mapPreview() {
    const QColor green(0x2B, 0x7A, 0x48);
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("accountMapPreview"));
    QColor border = green;
    border.setAlphaF(0.3);
    box->setStyleSheet(QStringLiteral("#accountMapPreview { border: 1px solid %1; border-radius: 12px; }")
                           .arg(border.name(QColor::HexArgb)));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    UniversalMapOptions map;
    map.latitude = *state_.latitude;
    map.longitude = *state_.longitude;
    map.zoom = 15;
    const QString label = state_.name.isEmpty() ? QStringLiteral("Location") : state_.name;
    MapMarkerData marker;
    marker.id = QStringLiteral("account_location");
    marker.latitude = *state_.latitude;
    marker.longitude = *state_.longitude;
    marker.label = label;
    marker.color = hmColors(this)[u"primary"];
    map.markers = {marker};
    auto* view = new UniversalMap(map);
    view->setFixedHeight(150);
    layout->addWidget(view);
    auto* strip = new QWidget;
    QColor soft = green;
    soft.setAlphaF(0.1);
    strip->setStyleSheet(QStringLiteral("background: %1;").arg(soft.name(QColor::HexArgb)));
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(12, 10, 12, 10);
    auto* check = new QLabel;
    check->setPixmap(glyphIcon(Glyph::checkCircleOutline, 18, green).pixmap(18, 18));
    stripRow->addWidget(check);
    auto* coords = new QLabel(
        QStringLiteral("%1, %2").arg(*state_.latitude, 0, 'f', 6).arg(*state_.longitude, 0, 'f', 6));
    coords->setObjectName(QStringLiteral("accountMapCoordinates"));
    styleLabel(coords, TextRole::bodySmall, QColor(0x38, 0x8E, 0x3C));
    stripRow->addWidget(coords, 1);
    auto* clear = new QToolButton;
    clear->setObjectName(QStringLiteral("accountMapClear"));
    clear->setAutoRaise(true);
    clear->setIcon(glyphIcon(Glyph::close, 18, green));
    connect(clear, &QToolButton::clicked, this, [this] {
        state_.clearLocation();
        rebuild();
    });
    stripRow->addWidget(clear);
    layout->addWidget(strip);
    return box;
}

QWidget* AccountFormScreen::pricingCard() {
    QList<QWidget*> children;
    auto* switches = new QWidget;
    auto* switchColumn = new QVBoxLayout(switches);
    switchColumn->setContentsMargins(0, 0, 0, 0);
    switchColumn->setSpacing(0);
    switchColumn->addWidget(switchTile(
        uiText(&L::poRequired, "Purchase Order Required"),
        uiText(&L::poRequiredDescription,
               "When enabled, a purchase order number will be required to create orders for this client."),
        state_.poRequired, [this](bool on) { state_.poRequired = on; }));
    switchColumn->addWidget(switchTile(uiText(&L::taxExempt, "Tax Exempt"),
                                       uiText(&L::taxExemptDescription,
                                              "When enabled, estimates for this client will have no sales "
                                              "tax, even if the price list charges tax."),
                                       state_.taxExempt, [this](bool on) { state_.taxExempt = on; }));
    children << switches;
    children << new SurchargeOverrideField(services_.cardFeeDefault, state_.surchargeOverride,
                                           [this](std::optional<bool> value) {
                                               state_.surchargeOverride = value;
                                               rebuild();
                                           });
    children << taxRateSelector();
    const double ceiling = services_.discountCeiling ? services_.discountCeiling() : 100.0;
    AppFormFieldOptions discount;
    discount.label = uiText(&L::defaultDiscountPercent, "Default discount (%)");
    discount.helperText = uiText(&L::accountDefaultDiscountDescription,
                                 "Pre-fills new estimates for clients under this account");
    discount.prefixIcon = kPercent;
    discount.onChanged = [this](const QString& text) { state_.discountPercentage = text; };
    discount.validator = [ceiling](const QString& text) { return accountDiscountError(text, ceiling); };
    discount.inputFormatters = {std::make_shared<NumericInputFormatter>(2, 0.0, ceiling)};
    auto* discountField = new AppFormField(discount);
    discountField->setObjectName(QStringLiteral("accountDiscountField"));
    discountField->setText(state_.discountPercentage);
    validated_ << discountField;
    children << discountField << paymentTermsField();
    if (!isEditing()) {
        children << switchTile(uiText(&L::createClientWithAccount, "Create client automatically"),
                               uiText(&L::createClientWithAccountDescription,
                                      "A client will be created with the same data as this account"),
                               state_.createClient, [this](bool on) { state_.createClient = on; });
    }
    return card(uiText(&L::pricingAndTerms, "Pricing & Terms"), children);
}

QWidget* AccountFormScreen::taxRateSelector() {
    if (!taxRates_ && !taxRatesFailed_) return nullptr;
    if (taxRatesFailed_) return new QLabel(uiText(&L::errorLoadingTaxRates, "Error loading tax rates"));
    AppDropdownFieldOptions options;
    options.label = uiText(&L::defaultTaxRate, "Default Tax Rate");
    options.prefixIcon = kPercent;
    options.helperText =
        state_.taxExempt
            ? uiText(
                  &L::accountDefaultTaxRateDisabledByExempt,
                  "Disabled because this account is marked Tax Exempt. Turn that off above to pick a rate.")
            : uiText(&L::accountDefaultTaxRateDescription,
                     "Sales tax applied to estimates for clients under this account.");
    options.items << noneItem(uiText(&L::taxRateByAccountState, "Automatic (account state)"));
    bool shown = false;
    for (const TaxRate& rate : *taxRates_) {
        if (!rate.isActive) continue;
        options.items << dropdownChoice(
            rate.id, QStringLiteral("%1 (%2%)").arg(rate.name, numberText(rate.taxPercentage)));
        shown = shown || rate.id == state_.defaultTaxRateId;
    }
    options.value = shown ? QVariant(*state_.defaultTaxRateId) : QVariant();
    if (!state_.taxExempt) {
        options.onChanged = [this](const QVariant& value) {
            state_.defaultTaxRateId =
                value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
            rebuild();
        };
    }
    return new AppDropdownField(options);
}

QWidget* AccountFormScreen::paymentTermsField() {
    const auto settings = container_.read(pricingSettingsProvider);
    QStringList terms;
    if (const auto* value = settings.valueOrNull(); value && *value) terms = (*value)->paymentTermsOptions;
    const QString current = state_.paymentTerms.trimmed();
    if (!current.isEmpty() && !terms.contains(current)) terms << current;
    AppDropdownFieldOptions options;
    options.label = uiText(&L::paymentTerms, "Payment Terms");
    options.helperText = uiText(&L::accountPaymentTermsHelper,
                                "Pre-fills new estimates for clients under this account (e.g. NET 30)");
    options.prefixIcon = Glyph::accessTime;
    options.items << noneItem(uiText(&L::none, "None"));
    for (const QString& term : terms) options.items << dropdownChoice(term, term);
    options.value = current.isEmpty() ? QVariant() : QVariant(current);
    options.onChanged = [this](const QVariant& value) {
        state_.paymentTerms = value.isNull() ? QString() : value.toString();
        rebuild();
    };
    auto* field = new AppDropdownField(options);
    auto* manage = new QToolButton;
    manage->setIcon(glyphIcon(kPlaylistAdd, 20, hmColors(this)[u"ink"]));
    manage->setToolTip(uiText(&L::managePaymentTerms, "Manage terms"));
    QPointer<AccountFormScreen> self(this);
    connect(manage, &QToolButton::clicked, this, [self] {
        if (!self) return;
        showManagePaymentTermsDialog(self, self->container_, [self] {
            if (self) self->rebuild();
        });
    });
    return row({field, manage}, {1, 0}, 8);
}

QWidget* AccountFormScreen::commissionCard() {
    QList<QWidget*> children;
    children << switchTile(uiText(&L::commissionAmount, "Commission"),
                           uiText(&L::defaultCommissionDescription,
                                  "Default commission automatically applied to new orders for this account"),
                           state_.defaultCommissionEnabled,
                           [this](bool on) { state_.defaultCommissionEnabled = on; });
    if (state_.defaultCommissionEnabled) {
        AppDropdownFieldOptions type;
        type.label = uiText(&L::commissionType, "Commission Type");
        type.prefixIcon = kCategory;
        type.value = state_.defaultCommissionType ? QVariant(*state_.defaultCommissionType) : QVariant();
        type.items = {dropdownChoice(QStringLiteral("inclusive"),
                                     uiText(&L::commissionTypeInclusive, "Inclusive (added to total)")),
                      dropdownChoice(QStringLiteral("deductive"),
                                     uiText(&L::commissionTypeDeductive, "Deductive (from margin)"))};
        type.onChanged = [this](const QVariant& value) {
            state_.defaultCommissionType = value.toString();
            rebuild();
        };
        AppDropdownFieldOptions rate;
        rate.label = uiText(&L::commissionRateType, "Rate Type");
        rate.prefixIcon = kPercent;
        rate.value =
            state_.defaultCommissionRateType ? QVariant(*state_.defaultCommissionRateType) : QVariant();
        rate.items = {
            dropdownChoice(QStringLiteral("percentage"), uiText(&L::percentage, "Percentage")),
            dropdownChoice(QStringLiteral("fixed"), uiText(&L::commissionFixedAmount, "Fixed Amount")),
            dropdownChoice(QStringLiteral("both"), uiText(&L::commissionRateBoth, "Percentage + Fixed"))};
        rate.onChanged = [this](const QVariant& value) {
            state_.defaultCommissionRateType = value.toString();
            rebuild();
        };
        children << new AppDropdownField(type) << new AppDropdownField(rate);
        const QString rateType = state_.defaultCommissionRateType.value_or(QString());
        if (rateType == u"percentage" || rateType == u"both")
            children << textField(uiText(&L::commissionPercentage, "Commission %"),
                                  &state_.commissionPercentage, {}, kPercent);
        if (rateType == u"fixed" || rateType == u"both") {
            AppFormField* fixed = textField(uiText(&L::commissionFixedAmount, "Fixed Amount"),
                                            &state_.commissionFixedAmount, {}, Glyph::attachMoney);
            children << fixed;
        }
    }
    return card(uiText(&L::defaultCommission, "Default Commission"), children);
}

QWidget* AccountFormScreen::notesCard() {
    QList<QWidget*> children;
    children << switchTile(uiText(&L::creditLimitEnabled, "Credit limit enabled"),
                           uiText(&L::accountCreditLimitHelper,
                                  "Sets the maximum credit this account can have outstanding. You'll get "
                                  "alerts when approaching the limit."),
                           state_.creditLimitEnabled, [this](bool on) { state_.creditLimitEnabled = on; });
    if (state_.creditLimitEnabled) {
        AppFormField* amount = textField(uiText(&L::amount, "Amount"), &state_.creditLimit, {}, kWallet);
        amount->setObjectName(QStringLiteral("accountCreditLimitField"));
        children << amount
                 << textField(uiText(&L::supplierNotes, "Notes"), &state_.creditLimitNotes,
                              uiText(&L::accountCreditLimitNotesHelper,
                                     "E.g., Payment terms, special conditions, reason for the limit"),
                              kNote);
    }
    AppFormFieldOptions notes;
    notes.label = uiText(&L::supplierNotes, "Notes");
    notes.helperText =
        uiText(&L::accountNotesHelper, "Internal notes about the account (not visible to the client)");
    notes.maxLines = 4;
    notes.textCapitalization = TextCapitalization::sentences;
    notes.onChanged = [this](const QString& text) { state_.notes = text; };
    auto* notesField = new AppFormField(notes);
    notesField->setText(state_.notes);
    children << notesField;
    return card(uiText(&L::notesAndTags, "Notes & Tags"), children);
}

}  // namespace hm
