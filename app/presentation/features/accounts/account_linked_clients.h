#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "data/models/crm/account.h"
#include "presentation/features/accounts/account_navigation.h"

class QVBoxLayout;

class QLineEdit;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The clients linked to an account, with a search once the account has eight or more; a tap opens the
// client's page.
class AccountLinkedClients : public QWidget {
public:
    AccountLinkedClients(state::ProviderContainer& container, AccountNavigation navigation, Account account,
                         std::function<void()> onAdd, QWidget* parent = nullptr);
    ~AccountLinkedClients() override;

    void setSearch(const QString& text);
    QString search() const { return search_; }
    // Puts a search typed into an earlier copy of the section back into the field (the page redraws its
    // cards when the account changes or the window is resized).
    void restoreSearch(const QString& text);
    static constexpr int kSearchFrom = 8;

private:
    void watch();
    void renderList();

    state::ProviderContainer& container_;
    AccountNavigation nav_;
    Account account_;
    QString search_;
    QVBoxLayout* list_;
    QLineEdit* searchField_ = nullptr;
    std::unique_ptr<state::ProviderSubscription> watch_;
};

}  // namespace hm
