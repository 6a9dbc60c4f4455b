#include "presentation/features/accounts/account_contact_dialog.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/state/crm/account_contacts_state.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/contact_form_fields.h"
#include "presentation/common/forms/phone_input_field.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

namespace {

using L = AppLocalizations;

std::optional<QString> givenText(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

}  // namespace

ContactFields AccountContactDialog::fieldsFrom(const Texts& t, bool editing) {
    ContactFields fields;
    fields.firstName = t.firstName.trimmed();
    fields.lastName = givenText(t.lastName);
    fields.title = givenText(t.title);
    fields.email = givenText(t.email);
    fields.phone = givenText(t.phone);
    fields.cell = givenText(t.cell);
    fields.notes = givenText(t.notes);
    fields.receiveQuotes = t.receiveQuotes;
    fields.receiveInvoices = t.receiveInvoices;
    fields.clearEmptied = editing;
    return fields;
}

AccountContactDialog::AccountContactDialog(state::ProviderContainer& container, QString accountId,
                                           std::optional<Contact> contact, std::function<void()> onSaved,
                                           QWidget* parent)
    : QDialog(parent)
    , container_(container)
    , accountId_(std::move(accountId))
    , contact_(std::move(contact))
    , onSaved_(std::move(onSaved))
    , saveButton_(new QPushButton(uiText(&L::save, "Save")))
    , cancelButton_(new QPushButton(uiText(&L::cancel, "Cancel"))) {
    setObjectName(QStringLiteral("accountContactDialog"));
    setWindowTitle(contact_ ? uiText(&L::editContact, "Edit Contact")
                            : uiText(&L::addContact, "Add Contact"));
    if (contact_) {
        const Contact& c = *contact_;
        texts_ = {c.firstName,
                  c.lastName.value_or(QString()),
                  c.title.value_or(QString()),
                  c.email.value_or(QString()),
                  c.phone.value_or(QString()),
                  c.cell.value_or(QString()),
                  c.notes.value_or(QString()),
                  c.receiveQuotes,
                  c.receiveInvoices};
    }
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1280;
    const bool wide = (parent && parent->window() ? parent->window()->width() : screenWidth) >= kWideFrom;

    const auto text = [this](const QString& label, QString* target, int lines = 1) {
        AppFormFieldOptions options;
        options.label = label;
        options.maxLines = lines;
        options.onChanged = [target](const QString& value) { *target = value; };
        auto* field = new AppFormField(options);
        field->setText(*target);
        return field;
    };
    auto* firstName = contactFirstNameField(&texts_.firstName);
    firstName->setObjectName(QStringLiteral("contactFirstName"));
    auto* email = contactEmailField(&texts_.email);
    validated_ << firstName << email;
    const auto phone = [this](const QString& label, QString* target) {
        PhoneInputOptions options;
        options.label = label;
        options.initialValue = target->isEmpty() ? std::nullopt : std::optional<QString>(*target);
        options.onChanged = [target](const QString& value) { *target = value; };
        return new PhoneInputField(options);
    };
    auto* quotes = new QCheckBox(uiText(&L::receiveQuotesLabel, "Receive quotes"));
    quotes->setChecked(texts_.receiveQuotes);
    connect(quotes, &QCheckBox::toggled, this, [this](bool on) { texts_.receiveQuotes = on; });
    auto* invoices = new QCheckBox(uiText(&L::receiveInvoicesLabel, "Receive invoices"));
    invoices->setChecked(texts_.receiveInvoices);
    connect(invoices, &QCheckBox::toggled, this, [this](bool on) { texts_.receiveInvoices = on; });

    QList<QWidget*> left{firstName, text(uiText(&L::lastName, "Last Name"), &texts_.lastName),
                         text(uiText(&L::jobTitle, "Job Title"), &texts_.title)};
    QList<QWidget*> right{email, phone(uiText(&L::phone, "Phone"), &texts_.phone),
                          phone(uiText(&L::cellPhone, "Cell Phone"), &texts_.cell), quotes, invoices};
    QWidget* notes = text(uiText(&L::supplierNotes, "Notes"), &texts_.notes, 3);

    auto* content = new QWidget;
    if (wide) {
        auto* columns = new QHBoxLayout(content);
        columns->setSpacing(24);
        auto* l = new QVBoxLayout;
        auto* r = new QVBoxLayout;
        for (QWidget* w : left) l->addWidget(w);
        l->addWidget(notes);
        for (QWidget* w : right) r->addWidget(w);
        l->addStretch(1);
        r->addStretch(1);
        columns->addLayout(l, 1);
        columns->addLayout(r, 1);
    } else {
        auto* column = new QVBoxLayout(content);
        column->setSpacing(8);
        for (QWidget* w : left + right) column->addWidget(w);
        column->addWidget(notes);
    }
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    setFixedWidth(wide ? 780 : 400);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    actions->addWidget(cancelButton_);
    actions->addWidget(saveButton_);
    saveButton_->setObjectName(QStringLiteral("contactSave"));
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    layout->addLayout(actions);
}

bool AccountContactDialog::validate() {
    bool ok = true;
    for (AppFormField* field : validated_) ok = field->validate() && ok;
    return ok;
}

QCoro::Task<> AccountContactDialog::save() {
    if (saving_ || !validate()) co_return;
    saving_ = true;
    saveButton_->setEnabled(false);
    cancelButton_->setEnabled(false);
    const bool editing = contact_.has_value();
    const ContactFields fields = fieldsFrom(texts_, editing);
    auto notifier = container_.notifier(accountContactsProvider(accountId_));
    const std::function<void()> onSaved = onSaved_;
    QPointer<AccountContactDialog> self(this);
    std::exception_ptr failure;
    try {
        if (editing) {
            const QString id = contact_->id;
            co_await notifier->updateContact(id, fields);
        } else {
            co_await notifier->createContact(fields);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure && onSaved) onSaved();
    if (!self) co_return;
    saving_ = false;
    saveButton_->setEnabled(true);
    cancelButton_->setEnabled(true);
    if (failure) {
        SnackBarHelper::showError(parentWidget(), friendlyErrorMessage(failure));
        co_return;
    }
    SnackBarHelper::showSuccess(parentWidget(),
                                editing ? uiText(&L::contactUpdated, "Contact updated successfully")
                                        : uiText(&L::contactCreated, "Contact created successfully"));
    accept();
}

}  // namespace hm
