#pragma once

#include <QCoro/QCoroTask>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include <QWidget>
#include "data/models/crm/contact.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The number a contact's call button dials: the cell when it is not blank, else the phone; none when
// neither holds anything.
std::optional<QString> supplierContactNumber(const Contact& contact);
// The "tel:" address of a number, or an empty address when the number has no digit to dial.
QUrl supplierContactTelUrl(const QString& number);
// The "mailto:" address of an e-mail, or an empty address when it is not an e-mail address.
QUrl supplierContactMailUrl(const QString& email);

// The people at a supplier, on the supplier form of an existing supplier: listed, added, edited, deleted,
// called and e-mailed. Every change reloads the supplier's contacts and every suppliers list.
class SupplierContactsSection : public QWidget {
public:
    SupplierContactsSection(state::ProviderContainer& container, QString supplierId,
                            QWidget* parent = nullptr);
    ~SupplierContactsSection() override;

    void openForm(std::optional<Contact> contact = std::nullopt);
    QCoro::Task<> confirmDelete(Contact contact);
    // Replaced by tests: hands a tel: or mailto: address to the system.
    std::function<void(const QUrl&)> openLink;

private:
    void render();
    QWidget* buildTile(const Contact& contact);

    state::ProviderContainer& container_;
    QString supplierId_;
    QVBoxLayout* body_;
    std::unique_ptr<state::ProviderSubscription> watch_;
};

}  // namespace hm
