#include "presentation/features/client_sections/address_form_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "core/state/error_text.h"
#include "core/state/provider_container.h"
#include "data/models/scheduling/geocoding_records.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/phone_input_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/selectors/address_autocomplete_field.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/address_type.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

FieldValidator requiredNotEmpty() {
    // Blanks pass on purpose: only an untouched field is refused.
    return [](const QString& text) -> std::optional<QString> {
        if (text.isEmpty()) return uiText(&AppLocalizations::requiredField, "Required field");
        return std::nullopt;
    };
}

AppFormField* textField(const QString& label, const std::optional<QString>& value, QWidget* parent,
                        TextCapitalization capitalization = TextCapitalization::none, QString hint = {}) {
    AppFormFieldOptions options;
    options.label = label;
    options.hint = std::move(hint);
    options.textCapitalization = capitalization;
    auto* field = new AppFormField(options, parent);
    field->setText(value.value_or(QString()));
    return field;
}

AppFormField* notesField(const QString& label, const std::optional<QString>& value, QWidget* parent) {
    AppFormFieldOptions options;
    options.label = label;
    options.maxLines = 2;
    options.minLines = 2;
    options.textCapitalization = TextCapitalization::sentences;
    auto* field = new AppFormField(options, parent);
    field->setText(value.value_or(QString()));
    return field;
}

QWidget* row(QWidget* parent, const QList<std::pair<QWidget*, int>>& cells) {
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    for (const auto& [cell, stretch] : cells) layout->addWidget(cell, stretch);
    return holder;
}

QWidget* panel(QWidget* parent, const QList<QWidget*>& children, bool tinted) {
    auto* frame = new QFrame(parent);
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(12);
    if (tinted) {
        frame->setObjectName(QStringLiteral("AddressFormPanel"));
        const ThemeData& theme = AppTheme::current();
        frame->setStyleSheet(QStringLiteral("#AddressFormPanel { background: %1; border-radius: %2px; }")
                                 .arg(theme.scheme.surfaceContainerLow.name())
                                 .arg(int(12 * theme.radius.scale)));
        column->setContentsMargins(8, 8, 8, 8);
    } else {
        column->setContentsMargins(0, 0, 0, 0);
    }
    for (QWidget* child : children) column->addWidget(child);
    column->addStretch(1);
    return frame;
}

std::optional<QString> presentOrAbsent(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

}  // namespace

AddressFormDialog::AddressFormDialog(state::ProviderContainer& container, QString clientId,
                                     std::optional<Address> address, QWidget* parent, AddressLookup lookup)
    : RecordFormDialog(address ? uiText(&AppLocalizations::editAddress, "Edit Address")
                               : uiText(&AppLocalizations::addAddress, "Add Address"),
                       parent)
    , container_(container)
    , clientId_(std::move(clientId))
    , address_(std::move(address))
    , lookup_(std::move(lookup))
    , type_(address_ ? address_->type : QStringLiteral("shipping")) {
    setObjectName(QStringLiteral("AddressFormDialog"));
    const int width = contentWidthFor(referenceWidth());
    setBody(buildBody(width), width);
}

AddressFormDialog* AddressFormDialog::open(state::ProviderContainer& container, const QString& clientId,
                                           const std::optional<Address>& address, QWidget* context,
                                           AddressLookup lookup) {
    auto* dialog = new AddressFormDialog(container, clientId, address, context, std::move(lookup));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    return dialog;
}

int AddressFormDialog::contentWidthFor(int windowWidth) {
    if (isWide(windowWidth)) return qBound(960, int(windowWidth * 0.78), 1200);
    if (windowWidth >= 600) return 640;
    return qMin(windowWidth - 32, 480);
}

QWidget* AddressFormDialog::buildBody(int width) {
    auto* body = new QWidget(this);
    const Address empty;
    const Address& a = address_ ? *address_ : empty;

    AppDropdownFieldOptions typeOptions;
    for (const char* kind : kAddressTypes) {
        const QString value = QString::fromLatin1(kind);
        DropdownItem item;
        item.value = value;
        item.text = addressTypeLabel(value);
        typeOptions.items.append(item);
    }
    typeOptions.label = uiText(&AppLocalizations::addressType, "Address Type");
    typeOptions.value = type_;
    typeOptions.onChanged = [this](const QVariant& value) {
        type_ = value.toString().isEmpty() ? QStringLiteral("shipping") : value.toString();
        typeField_->setValue(type_);
    };
    typeField_ = new AppDropdownField(typeOptions, body);

    label_ =
        textField(uiText(&AppLocalizations::addressLabel, "Label"), a.label, body, TextCapitalization::none,
                  uiText(&AppLocalizations::addressLabelHint, "e.g. Home, Office, Warehouse..."));

    AddressAutocompleteOptions streetOptions;
    streetOptions.label = uiText(&AppLocalizations::streetAddress, "Street Address");
    streetOptions.validator = requiredNotEmpty();
    streetOptions.onAddressSelected = [this](const AddressDetails& place) { applyPlace(place); };
    line1_ = new AddressAutocompleteField(streetOptions, lookup_, body);
    line1_->lineEdit()->setText(a.addressLine1);

    line2_ = textField(uiText(&AppLocalizations::addressLine2, "Apt, Suite, etc."), a.addressLine2, body,
                       TextCapitalization::none,
                       uiText(&AppLocalizations::addressLine2Hint, "Apt, suite, floor (optional)"));
    {
        AppFormFieldOptions cityOptions;
        cityOptions.label = uiText(&AppLocalizations::city, "City");
        cityOptions.textCapitalization = TextCapitalization::words;
        cityOptions.validator = requiredNotEmpty();
        city_ = new AppFormField(cityOptions, body);
        city_->setText(a.city);
    }
    state_ = textField(uiText(&AppLocalizations::state, "State"), a.state, body, TextCapitalization::words);
    zip_ = textField(uiText(&AppLocalizations::zipCode, "ZIP Code"), a.zipCode, body);
    country_ =
        textField(uiText(&AppLocalizations::country, "Country"), a.country, body, TextCapitalization::words);

    primary_ = new QCheckBox(uiText(&AppLocalizations::setPrimary, "Set as Primary"), body);
    primary_->setChecked(a.isPrimary);
    billing_ = new QCheckBox(uiText(&AppLocalizations::setAsBilling, "Set as Billing"), body);
    billing_->setChecked(a.isBilling);
    for (QCheckBox* box : {primary_, billing_}) box->setFont(textFont(TextRole::bodySmall));

    auto* contactHeading =
        new QLabel(uiText(&AppLocalizations::addressContactName, "On-Site Contact Name"), body);
    styleLabel(contactHeading, TextRole::labelMedium, {}, QFont::DemiBold);
    {
        AppFormFieldOptions nameOptions;
        nameOptions.label = uiText(&AppLocalizations::addressContactName, "On-Site Contact Name");
        nameOptions.prefixIcon = Glyph::personOutline;
        contactName_ = new AppFormField(nameOptions, body);
        contactName_->setText(a.contactName.value_or(QString()));
    }
    contactPhone_ = a.contactPhone.value_or(QString());
    {
        PhoneInputOptions phoneOptions;
        phoneOptions.label = uiText(&AppLocalizations::addressContactPhone, "On-Site Contact Phone");
        phoneOptions.initialValue = contactPhone_;
        // An emptied number still reports its calling code; it counts as no number.
        phoneOptions.onChanged = [this](const QString& number) {
            contactPhone_ = contactPhoneField_->lineEdit()->text().trimmed().isEmpty() ? QString() : number;
        };
        contactPhoneField_ = new PhoneInputField(phoneOptions, body);
    }
    {
        AppFormFieldOptions emailOptions;
        emailOptions.label = uiText(&AppLocalizations::addressContactEmail, "Contact Email");
        emailOptions.prefixIcon = Glyph::emailOutline;
        emailOptions.emailKeyboard = true;
        contactEmail_ = new AppFormField(emailOptions, body);
        contactEmail_->setText(a.contactEmail.value_or(QString()));
    }
    notes_ = notesField(uiText(&AppLocalizations::supplierNotes, "Notes"), a.notes, body);
    access_ = notesField(uiText(&AppLocalizations::accessInstructions, "Access Instructions"),
                         a.accessInstructions, body);

    auto* layout = new QHBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* cityState = row(body, {{city_, 2}, {state_, 1}});
    QWidget* zipCountry = row(body, {{zip_, 1}, {country_, 1}});
    if (isWide(referenceWidth())) {
        layout->setSpacing(16);
        layout->addWidget(panel(body, {typeField_, label_, line1_, line2_, cityState, zipCountry}, true), 1);
        layout->addWidget(panel(body,
                                {primary_, billing_, contactHeading, contactName_, contactPhoneField_,
                                 contactEmail_, notes_, access_},
                                true),
                          1);
    } else {
        QWidget* flags = row(body, {{primary_, 1}, {billing_, 1}});
        QWidget* reach = row(body, {{contactPhoneField_, 1}, {contactEmail_, 1}});
        layout->addWidget(panel(body,
                                {typeField_, label_, line1_, line2_, cityState, zipCountry, flags,
                                 contactHeading, contactName_, reach, notes_, access_},
                                false));
    }
    body->setFixedWidth(width);
    return body;
}

void AddressFormDialog::applyPlace(const AddressDetails& place) {
    if (place.street) line1_->lineEdit()->setText(*place.street);
    if (place.city) city_->setText(*place.city);
    if (place.state) state_->setText(*place.state);
    if (const std::optional<QString> zip = place.resolvedPostalCode()) zip_->setText(*zip);
    if (place.country) country_->setText(*place.country);
}

AddressFields AddressFormDialog::fields() const {
    AddressFields f;
    f.type = type_;
    f.addressLine1 = line1_->text().trimmed();
    f.city = city_->text().trimmed();
    f.isPrimary = primary_->isChecked();
    f.isBilling = billing_->isChecked();
    const auto trimmed = [this](const QString& text) -> std::optional<QString> {
        // An edit sends emptied texts as "" so the stored value is cleared, not kept.
        if (isEditing()) return text.trimmed();
        return presentOrAbsent(text.trimmed());
    };
    f.label = trimmed(label_->text());
    f.addressLine2 = trimmed(line2_->text());
    f.state = trimmed(state_->text());
    f.zipCode = trimmed(zip_->text());
    f.country = trimmed(country_->text());
    f.contactName = trimmed(contactName_->text());
    f.contactPhone = trimmed(contactPhone_);
    if (isEditing()) {
        f.contactEmail = contactEmail_->text().trimmed();
        f.notes = notes_->text().trimmed();
        f.accessInstructions = access_->text().trimmed();
    } else {
        f.contactEmail = presentOrAbsent(contactEmail_->text());
        f.notes = presentOrAbsent(notes_->text());
        f.accessInstructions = presentOrAbsent(access_->text());
    }
    return f;
}

bool AddressFormDialog::validate() {
    const bool street = line1_->validate();
    const bool city = city_->validate();
    return street && city;
}

void AddressFormDialog::onSave() {
    save();
}

QCoro::Task<> AddressFormDialog::save() {
    if (isSaving() || !validate()) co_return;
    setSaving(true);
    QPointer<AddressFormDialog> self(this);
    QPointer<QWidget> opener(parentWidget());
    state::ProviderContainer& container = container_;
    const QString clientId = clientId_;
    const bool editing = isEditing();
    const QString addressId = editing ? address_->id : QString();
    const AddressFields values = fields();
    const std::shared_ptr<AddressRepository> repository = container.read(addressRepositoryProvider());
    std::exception_ptr failure;
    try {
        if (editing) {
            co_await repository->updateAddress(addressId, values);
        } else {
            co_await repository->createAddress(clientId, values);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        container.invalidate(clientAddressesProvider()(clientId));
        if (!self) co_return;
        self->setSaving(false);
        self->accept();
        SnackBarHelper::showSuccess(
            opener ? opener.data() : nullptr,
            editing ? uiText(&AppLocalizations::addressUpdated, "Address updated successfully!")
                    : uiText(&AppLocalizations::addressCreated, "Address created successfully!"));
        co_return;
    }
    if (!self) co_return;
    SnackBarHelper::showError(self, state::errorMessageOf(failure));
    self->setSaving(false);
}

}  // namespace hm
