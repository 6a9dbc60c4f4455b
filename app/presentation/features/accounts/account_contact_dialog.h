#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <functional>
#include <optional>

#include "data/datasources/contact_fields.h"
#include "data/models/crm/contact.h"

class QPushButton;

namespace hm {

namespace state {
class ProviderContainer;
}

class AppFormField;
class PhoneInputField;

// Adds a contact person to an account or edits one. Emptying a field of an existing contact clears it.
class AccountContactDialog : public QDialog {
public:
    AccountContactDialog(state::ProviderContainer& container, QString accountId,
                         std::optional<Contact> contact, std::function<void()> onSaved,
                         QWidget* parent = nullptr);

    // The texts as typed, before trimming.
    struct Texts {
        QString firstName, lastName, title, email, phone, cell, notes;
        bool receiveQuotes = true;
        bool receiveInvoices = true;
    };
    Texts& texts() { return texts_; }
    // What the save sends: trimmed texts, empty ones as none; an edit sends the emptied ones as null.
    static ContactFields fieldsFrom(const Texts& texts, bool editing);
    bool isSaving() const { return saving_; }
    QCoro::Task<> save();
    static constexpr int kWideFrom = 600;

private:
    bool validate();

    state::ProviderContainer& container_;
    QString accountId_;
    std::optional<Contact> contact_;
    std::function<void()> onSaved_;
    Texts texts_;
    bool saving_ = false;
    QList<AppFormField*> validated_;
    QPushButton* saveButton_;
    QPushButton* cancelButton_;
};

}  // namespace hm
