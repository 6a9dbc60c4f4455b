#include "presentation/features/client_sections/client_contact_form_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "core/state/error_text.h"
#include "core/state/provider_container.h"
#include "core/utils/core_texts.h"
#include "core/utils/validators.h"
#include "data/state/crm/client_contacts_state.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/phone_input_field.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

AppFormField* wordsField(const QString& label, const std::optional<QString>& value, QWidget* parent) {
    AppFormFieldOptions options;
    options.label = label;
    options.textCapitalization = TextCapitalization::words;
    auto* field = new AppFormField(options, parent);
    field->setText(value.value_or(QString()));
    return field;
}

QWidget* switchRow(const QString& text, ToggleSwitch* toggle, QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(text, holder);
    styleLabel(label, TextRole::bodyMedium);
    row->addWidget(label, 1);
    row->addWidget(toggle);
    return holder;
}

// Whether the contact is offered as a recipient when estimates and invoices are sent.
QWidget* deliveryPreferences(ToggleSwitch* quotes, ToggleSwitch* invoices, QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(4);
    auto* caption =
        new QLabel(uiText(&AppLocalizations::contactEmailPreferences, "Where this contact appears"), holder);
    styleLabel(caption, TextRole::labelMedium, AppTheme::current().scheme.onSurfaceVariant, QFont::DemiBold);
    QFont font = caption->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    caption->setFont(font);
    column->addWidget(caption);
    column->addWidget(
        switchRow(uiText(&AppLocalizations::receiveQuotesLabel, "Sending estimates"), quotes, holder));
    column->addWidget(
        switchRow(uiText(&AppLocalizations::receiveInvoicesLabel, "Sending invoices"), invoices, holder));
    auto* note = new QLabel(uiTexts().contactAppearsInSendHint(), holder);
    note->setWordWrap(true);
    styleLabel(note, TextRole::bodySmall, AppTheme::current().scheme.onSurfaceVariant);
    column->addWidget(note);
    return holder;
}

std::optional<QString> contactFieldOrAbsent(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

}  // namespace

ClientContactFormDialog::ClientContactFormDialog(state::ProviderContainer& container, QString clientId,
                                                 std::optional<Contact> contact,
                                                 std::function<void()> onSaved, QWidget* parent)
    : RecordFormDialog(contact ? uiText(&AppLocalizations::editContact, "Edit Contact")
                               : uiText(&AppLocalizations::addContact, "Add Contact"),
                       parent)
    , container_(container)
    , clientId_(std::move(clientId))
    , contact_(std::move(contact))
    , onSaved_(std::move(onSaved)) {
    setObjectName(QStringLiteral("ClientContactFormDialog"));
    const bool wide = referenceWidth() >= 600;
    setBody(buildBody(wide), wide ? 780 : 400);
}

ClientContactFormDialog* ClientContactFormDialog::open(state::ProviderContainer& container,
                                                       const QString& clientId,
                                                       const std::optional<Contact>& contact,
                                                       std::function<void()> onSaved, QWidget* context) {
    auto* dialog = new ClientContactFormDialog(container, clientId, contact, std::move(onSaved), context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    return dialog;
}

QWidget* ClientContactFormDialog::buildBody(bool wide) {
    auto* body = new QWidget(this);
    const Contact empty;
    const Contact& c = contact_ ? *contact_ : empty;

    {
        AppFormFieldOptions options;
        options.label = uiText(&AppLocalizations::firstName, "First Name");
        options.textCapitalization = TextCapitalization::words;
        options.autofocus = true;
        options.validator = [](const QString& text) -> std::optional<QString> {
            if (text.trimmed().isEmpty()) return uiText(&AppLocalizations::requiredField, "Required field");
            return std::nullopt;
        };
        firstName_ = new AppFormField(options, body);
        firstName_->setText(c.firstName);
    }
    lastName_ = wordsField(uiText(&AppLocalizations::lastName, "Last Name"), c.lastName, body);
    title_ = wordsField(uiText(&AppLocalizations::jobTitle, "Job Title"), c.title, body);
    {
        AppFormFieldOptions options;
        options.label = QStringLiteral("Email");
        options.emailKeyboard = true;
        options.validator = [](const QString& text) {
            return Validators::email(CoreTextsOf<AppLocalizations>(uiTexts()), false)(text);
        };
        // The address is checked as it is typed, not only on Save.
        options.onChanged = [this](const QString&) { email_->validate(); };
        email_ = new AppFormField(options, body);
        email_->setText(c.email.value_or(QString()));
    }
    phone_ = c.phone.value_or(QString());
    cell_ = c.cell.value_or(QString());
    {
        PhoneInputOptions options;
        options.label = uiText(&AppLocalizations::phone, "Phone");
        options.initialValue = phone_;
        // An emptied number still reports its calling code; it counts as no number.
        options.onChanged = [this](const QString& number) {
            phone_ = phoneField_->lineEdit()->text().trimmed().isEmpty() ? QString() : number;
        };
        phoneField_ = new PhoneInputField(options, body);
    }
    {
        PhoneInputOptions options;
        options.label = uiText(&AppLocalizations::cellPhone, "Cell Phone");
        options.initialValue = cell_;
        options.onChanged = [this](const QString& number) {
            cell_ = cellField_->lineEdit()->text().trimmed().isEmpty() ? QString() : number;
        };
        cellField_ = new PhoneInputField(options, body);
    }
    receiveQuotes_ = new ToggleSwitch(body);
    receiveQuotes_->setObjectName(QStringLiteral("ReceiveQuotesSwitch"));
    receiveQuotes_->setChecked(c.receiveQuotes);
    receiveInvoices_ = new ToggleSwitch(body);
    receiveInvoices_->setObjectName(QStringLiteral("ReceiveInvoicesSwitch"));
    receiveInvoices_->setChecked(c.receiveInvoices);
    QWidget* delivery = deliveryPreferences(receiveQuotes_, receiveInvoices_, body);
    {
        AppFormFieldOptions options;
        options.label = uiText(&AppLocalizations::supplierNotes, "Notes");
        options.maxLines = 3;
        options.minLines = 3;
        options.textCapitalization = TextCapitalization::sentences;
        notes_ = new AppFormField(options, body);
        notes_->setText(c.notes.value_or(QString()));
    }

    if (wide) {
        auto* grid = new QGridLayout(body);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(12);
        auto* left = new QVBoxLayout();
        left->setSpacing(12);
        for (QWidget* w : {static_cast<QWidget*>(firstName_), static_cast<QWidget*>(lastName_),
                           static_cast<QWidget*>(title_)})
            left->addWidget(w);
        left->addStretch(1);
        auto* right = new QVBoxLayout();
        right->setSpacing(12);
        for (QWidget* w : {static_cast<QWidget*>(email_), static_cast<QWidget*>(phoneField_),
                           static_cast<QWidget*>(cellField_), delivery})
            right->addWidget(w);
        grid->addLayout(left, 0, 0);
        grid->addLayout(right, 0, 1);
        grid->addWidget(notes_, 1, 0, 1, 2);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
    } else {
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        for (QWidget* w : {static_cast<QWidget*>(firstName_), static_cast<QWidget*>(lastName_),
                           static_cast<QWidget*>(title_), static_cast<QWidget*>(email_),
                           static_cast<QWidget*>(phoneField_), static_cast<QWidget*>(cellField_), delivery,
                           static_cast<QWidget*>(notes_)})
            column->addWidget(w);
    }
    return body;
}

ContactFields ClientContactFormDialog::fields() const {
    ContactFields f;
    f.firstName = firstName_->text().trimmed();
    const auto value = [this](const QString& text) -> std::optional<QString> {
        // An edit sends emptied texts as "" so the stored value is cleared, not kept.
        if (isEditing()) return text.trimmed();
        return contactFieldOrAbsent(text.trimmed());
    };
    f.lastName = value(lastName_->text());
    f.title = value(title_->text());
    f.email = value(email_->text());
    f.phone = value(phone_);
    f.cell = value(cell_);
    f.notes = value(notes_->text());
    f.receiveQuotes = receiveQuotes_->isChecked();
    f.receiveInvoices = receiveInvoices_->isChecked();
    return f;
}

bool ClientContactFormDialog::validate() {
    const bool name = firstName_->validate();
    const bool email = email_->validate();
    return name && email;
}

void ClientContactFormDialog::onSave() {
    save();
}

QCoro::Task<> ClientContactFormDialog::save() {
    if (isSaving() || !validate()) co_return;
    setSaving(true);
    QPointer<ClientContactFormDialog> self(this);
    QPointer<QWidget> opener(parentWidget());
    const bool editing = isEditing();
    const QString contactId = editing ? contact_->id : QString();
    const ContactFields values = fields();
    const std::function<void()> onSaved = onSaved_;
    const std::shared_ptr<ClientContactsCrudNotifier> notifier =
        container_.notifier(clientContactsCrudProvider(clientId_));
    std::exception_ptr failure;
    try {
        if (editing) {
            co_await notifier->updateContact(contactId, values);
        } else {
            co_await notifier->createContact(values);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        if (onSaved) onSaved();
        if (!self) co_return;
        self->setSaving(false);
        self->accept();
        SnackBarHelper::showSuccess(
            opener ? opener.data() : nullptr,
            editing ? uiText(&AppLocalizations::contactUpdated, "Contact updated successfully")
                    : uiText(&AppLocalizations::contactCreated, "Contact created successfully"));
        co_return;
    }
    if (!self) co_return;
    SnackBarHelper::showError(self, state::errorMessageOf(failure));
    self->setSaving(false);
}

}  // namespace hm
