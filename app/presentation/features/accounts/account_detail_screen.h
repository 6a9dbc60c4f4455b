#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "data/datasources/crm_datasource.h"
#include "data/models/billing/tax_rate.h"
#include "data/models/crm/account.h"
#include "data/models/crm/contact.h"
#include "presentation/features/accounts/account_navigation.h"

class QVBoxLayout;

namespace hm {

class AccountLinkedClients;

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The page of one account: identity, contact data and links, address with map and directions, notes,
// billing defaults, contacts, linked clients, jobs, scheduled activities and documents; and the way to edit
// or delete it, change its picture and notes, and create a client or a job for it.
class AccountDetailScreen : public QWidget {
public:
    AccountDetailScreen(state::ProviderContainer& container, AccountNavigation navigation, QString accountId,
                        QWidget* parent = nullptr);
    ~AccountDetailScreen() override;

    static constexpr int kWideFrom = 900;
    std::optional<Account> account() const;
    void render();

    // Opens a stored website (web pages only), e-mail or phone link.
    void openWebsite(const QString& website);
    QCoro::Task<> saveNotes(QString notes);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* infoCard(const Account& a);
    QWidget* contactCard(const Account& a);
    QWidget* addressCard(const Account& a);
    QWidget* notesCard(const Account& a);
    QWidget* additionalCard(const Account& a);
    QWidget* contactsSection();
    QWidget* projectsSection(const Account& a);
    QWidget* menuButton(const Account& a);
    void editNotes(const Account& a);
    void editAvatar(const Account& a);
    QCoro::Task<> updateAccount(AccountFields fields, AccountUpdateSwitches switches, QString success);
    QCoro::Task<> deleteAccount();
    QCoro::Task<> deleteContact(Contact contact);
    QCoro::Task<> addProject(Account a);
    void addLinkedClient(const Account& a);
    void loadTaxRates(const Account& a);

    state::ProviderContainer& container_;
    AccountNavigation nav_;
    QString accountId_;
    QVBoxLayout* layout_;
    int band_ = -1;  // columns of the wide layout; 0 for the narrow one
    bool rows_ = false;
    std::optional<QList<TaxRate>> taxRates_;
    bool taxRatesRequested_ = false;
    std::unique_ptr<state::ProviderSubscription> accountWatch_;
    std::unique_ptr<state::ProviderSubscription> contactsWatch_;
    std::unique_ptr<state::ProviderSubscription> projectsWatch_;
    std::unique_ptr<state::ProviderSubscription> rowsWatch_;
    // Built once and carried over from one redraw to the next, so open job rows and loaded files stay.
    QPointer<QWidget> activities_;
    QPointer<QWidget> files_;
    QPointer<AccountLinkedClients> linked_;
};

}  // namespace hm
