#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>
#include <QSet>
#include <memory>

#include "data/models/crm/contact.h"
#include "presentation/common/selectors/client_selector_source.h"

class QPushButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// Ticks contacts of the bill-to account to copy them into the job's site contacts.
class AccountContactsPicker : public QDialog {
public:
    AccountContactsPicker(state::ProviderContainer& container, QString accountId, QWidget* parent = nullptr);
    ~AccountContactsPicker() override;

    // The ticked contacts in list order; empty when cancelled.
    static QCoro::Task<QList<Contact>> pick(QWidget* context, state::ProviderContainer& container,
                                            QString accountId);

    void setTicked(const QString& contactId, bool ticked);
    QList<Contact> tickedContacts() const;
    QPushButton* addButton() const { return add_; }

private:
    void render();

    state::ProviderContainer& container_;
    QString accountId_;
    QSet<QString> ticked_;
    QList<Contact> contacts_;
    std::shared_ptr<state::ProviderSubscription> watch_;
    QVBoxLayout* list_ = nullptr;
    QPushButton* add_ = nullptr;
};

// Where the job form's client picker finds clients, accounts and one client's details.
ClientSelectorSource clientSelectorSource(state::ProviderContainer& container);

}  // namespace hm
