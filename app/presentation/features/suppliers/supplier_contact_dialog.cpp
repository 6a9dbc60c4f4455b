#include "presentation/features/suppliers/supplier_contact_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include "core/state/provider_container.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/contact_form_fields.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

std::optional<QString> contactTextOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

}  // namespace

SupplierDataSource::ContactFields SupplierContactDialog::fieldsFrom(const Texts& t) {
    SupplierDataSource::ContactFields fields;
    fields.firstName = t.firstName.trimmed();
    fields.lastName = contactTextOrNone(t.lastName);
    fields.title = contactTextOrNone(t.title);
    fields.email = contactTextOrNone(t.email);
    fields.phone = contactTextOrNone(t.phone);
    fields.cell = contactTextOrNone(t.cell);
    fields.notes = contactTextOrNone(t.notes);
    fields.isPrimary = t.isPrimary;
    return fields;
}

SupplierContactDialog::SupplierContactDialog(state::ProviderContainer& container, QString supplierId,
                                             std::optional<Contact> contact, QWidget* parent)
    : QDialog(parent)
    , container_(container)
    , supplierId_(std::move(supplierId))
    , contact_(std::move(contact))
    , saveButton_(new QPushButton(uiText(&L::save, "Save")))
    , cancelButton_(new QPushButton(uiText(&L::cancel, "Cancel"))) {
    setObjectName(QStringLiteral("supplierContactDialog"));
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
                  c.isPrimary};
    }
    const auto field = [](const QString& label, QString* target, const char* name, int lines = 1,
                          TextCapitalization caps = TextCapitalization::words, const QString& hint = {}) {
        AppFormFieldOptions options;
        options.label = label;
        options.hint = hint;
        options.maxLines = lines;
        options.textCapitalization = caps;
        options.onChanged = [target](const QString& value) { *target = value; };
        auto* input = new AppFormField(options);
        input->setObjectName(QString::fromLatin1(name));
        input->setText(*target);
        return input;
    };
    auto* firstName = contactFirstNameField(&texts_.firstName);
    firstName->setObjectName(QStringLiteral("supplierContactFirstName"));
    auto* email = contactEmailField(&texts_.email);
    email->setObjectName(QStringLiteral("supplierContactEmail"));
    validated_ << firstName << email;
    auto* title = field(uiText(&L::jobTitle, "Job Title"), &texts_.title, "supplierContactTitle", 1,
                        TextCapitalization::words,
                        uiText(&L::supplierContactRoleHint, "e.g. Account Rep, Inside Sales, Billing"));
    auto* primary = new QCheckBox(uiText(&L::primaryContact, "Primary contact"));
    primary->setObjectName(QStringLiteral("supplierContactPrimary"));
    primary->setChecked(texts_.isPrimary);
    connect(primary, &QCheckBox::toggled, this, [this](bool on) { texts_.isPrimary = on; });
    auto* primaryHint = new QLabel(
        uiText(&L::supplierPrimaryContactHint, "Purchase orders are addressed to this person by default."));
    primaryHint->setWordWrap(true);
    styleLabel(primaryHint, TextRole::bodySmall, hmColors(this)[u"muted"]);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(8);
    for (QWidget* widget : QList<QWidget*>{
             firstName, field(uiText(&L::lastName, "Last Name"), &texts_.lastName, "supplierContactLastName"),
             title, email,
             field(uiText(&L::phone, "Phone"), &texts_.phone, "supplierContactPhone", 1,
                   TextCapitalization::none),
             field(uiText(&L::cellPhone, "Cell Phone"), &texts_.cell, "supplierContactCell", 1,
                   TextCapitalization::none),
             field(uiText(&L::supplierNotes, "Notes"), &texts_.notes, "supplierContactNotes", 2,
                   TextCapitalization::sentences),
             primary, primaryHint})
        column->addWidget(widget);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    setFixedWidth(parent && parent->window() && parent->window()->width() >= 600 ? 520 : 400);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    actions->addWidget(cancelButton_);
    actions->addWidget(saveButton_);
    saveButton_->setObjectName(QStringLiteral("supplierContactSave"));
    saveButton_->setProperty("hmFilled", true);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    layout->addLayout(actions);
}

QCoro::Task<> SupplierContactDialog::save() {
    bool valid = true;
    for (AppFormField* field : validated_) valid = field->validate() && valid;
    if (saving_ || !valid) co_return;
    saving_ = true;
    saveButton_->setEnabled(false);
    cancelButton_->setEnabled(false);
    const bool editing = contact_.has_value();
    QPointer<SupplierContactDialog> self(this);
    const auto source = container_.read(supplierDataSourceProvider());
    // Worked out before the request: a conditional inside the awaited call is miscompiled by some compilers.
    std::optional<QString> contactId;
    if (editing) contactId = contact_->id;
    const SupplierDataSource::ContactFields fields = fieldsFrom(texts_);
    try {
        co_await source->saveSupplierContact(supplierId_, contactId, fields);
    } catch (...) {
        if (!self) co_return;
        saving_ = false;
        saveButton_->setEnabled(true);
        cancelButton_->setEnabled(true);
        SnackBarHelper::showApiError(parentWidget(), std::current_exception());
        co_return;
    }
    if (!self) co_return;
    SnackBarHelper::showSuccess(parentWidget(),
                                editing ? uiText(&L::contactUpdated, "Contact updated successfully")
                                        : uiText(&L::contactCreated, "Contact created successfully"));
    accept();
}

}  // namespace hm
