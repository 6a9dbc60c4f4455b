#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

#include "data/datasources/contact_fields.h"
#include "data/models/crm/contact.h"
#include "presentation/features/client_sections/record_form_dialog.h"

namespace hm {

namespace state {
class ProviderContainer;
}

class AppFormField;
class PhoneInputField;
class ToggleSwitch;

// Adds a contact person to a client or edits one. A successful save runs `onSaved` (the opener reloads
// the list) and closes the dialog; a failed one keeps everything typed.
class ClientContactFormDialog : public RecordFormDialog {
    Q_OBJECT

public:
    ClientContactFormDialog(state::ProviderContainer& container, QString clientId,
                            std::optional<Contact> contact, std::function<void()> onSaved, QWidget* parent);

    // Opens the dialog over `context` without waiting for it; it deletes itself when closed.
    static ClientContactFormDialog* open(state::ProviderContainer& container, const QString& clientId,
                                         const std::optional<Contact>& contact, std::function<void()> onSaved,
                                         QWidget* context);

    bool isEditing() const { return contact_.has_value(); }
    // What Save sends. A new contact leaves out what is empty; an edited one sends every text, so a field
    // the user emptied is cleared on the record.
    ContactFields fields() const;
    bool validate();
    QCoro::Task<> save();

protected:
    void onSave() override;

private:
    QWidget* buildBody(bool wide);

    state::ProviderContainer& container_;
    QString clientId_;
    std::optional<Contact> contact_;
    std::function<void()> onSaved_;
    AppFormField* firstName_ = nullptr;
    AppFormField* lastName_ = nullptr;
    AppFormField* title_ = nullptr;
    AppFormField* email_ = nullptr;
    PhoneInputField* phoneField_ = nullptr;
    PhoneInputField* cellField_ = nullptr;
    QString phone_;
    QString cell_;
    AppFormField* notes_ = nullptr;
    ToggleSwitch* receiveQuotes_ = nullptr;
    ToggleSwitch* receiveInvoices_ = nullptr;
};

}  // namespace hm
