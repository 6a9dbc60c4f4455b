#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <optional>

#include "data/datasources/supplier_datasource.h"
#include "data/models/crm/contact.h"

class QPushButton;

namespace hm {

class AppFormField;
namespace state {
class ProviderContainer;
}

// Adds a person at a supplier or edits one. Every field goes out, emptied ones as null, so clearing a
// field clears it.
class SupplierContactDialog : public QDialog {
public:
    SupplierContactDialog(state::ProviderContainer& container, QString supplierId,
                          std::optional<Contact> contact, QWidget* parent = nullptr);

    struct Texts {
        QString firstName, lastName, title, email, phone, cell, notes;
        bool isPrimary = false;
    };
    Texts& texts() { return texts_; }
    static SupplierDataSource::ContactFields fieldsFrom(const Texts& texts);
    QCoro::Task<> save();
    bool isSaving() const { return saving_; }

private:
    state::ProviderContainer& container_;
    QString supplierId_;
    std::optional<Contact> contact_;
    Texts texts_;
    bool saving_ = false;
    QList<AppFormField*> validated_;
    QPushButton* saveButton_;
    QPushButton* cancelButton_;
};

}  // namespace hm
