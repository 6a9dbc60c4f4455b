#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>

#include "data/models/crm/account.h"
#include "presentation/features/accounts/account_navigation.h"
#include "presentation/features/accounts/accounts_list_state.h"

class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The company's accounts as a card grid or a table, with search, type and status filters, a selection
// with bulk delete, and the way to the account form, an account's page and the grouping assistant. The
// whole list comes from the accounts holder and is filtered in memory on every change.
class AccountsListScreen : public QWidget {
public:
    AccountsListScreen(state::ProviderContainer& container, AccountNavigation navigation,
                       QWidget* parent = nullptr);
    ~AccountsListScreen() override;

    const AccountsListState& listState() const { return list_; }
    AccountsListState& listState() { return list_; }
    bool isSearchShown() const { return showSearch_; }
    void toggleSearch();
    // The accounts shown under the current filters (none while the list is not loaded).
    QList<Account> shownAccounts() const;
    // Rebuilds everything from the holders and the screen's own fields.
    void render();

    QCoro::Task<> deleteAccount(Account account);
    // Deletes the selected accounts that are still shown, one after the other.
    QCoro::Task<> bulkDelete();
    void navigateToCreate();
    void navigateToEdit(const Account& account);
    void navigateToDetail(const Account& account);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void renderHeader();
    void renderPanel();
    void renderBody();
    QWidget* buildCards(const QList<Account>& shown);
    QWidget* buildTable(const QList<Account>& shown);
    QWidget* buildBulkBar();
    void onMenuChoice(const Account& account, const QString& choice, bool fromCard);
    void onMenuChoiceAt(const Account& account, const QPoint& globalPosition);
    void showMoreMenu();
    void refresh();
    void placeFab();

    state::ProviderContainer& container_;
    AccountNavigation nav_;
    AccountsListState list_;
    bool showSearch_ = false;
    QHBoxLayout* header_;
    QVBoxLayout* panelHost_;
    QVBoxLayout* bodyHost_;
    QLineEdit* searchLine_ = nullptr;
    QPushButton* fab_;
    std::unique_ptr<state::ProviderSubscription> accountsWatch_;
    std::unique_ptr<state::ProviderSubscription> typesWatch_;
    std::unique_ptr<state::ProviderSubscription> modeWatch_;
};

}  // namespace hm
