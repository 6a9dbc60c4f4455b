#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "data/models/crm/account.h"
#include "presentation/features/accounts/account_navigation.h"

class QVBoxLayout;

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
    static constexpr int kSearchFrom = 8;

private:
    void watch();
    void renderList();

    state::ProviderContainer& container_;
    AccountNavigation nav_;
    Account account_;
    QString search_;
    QVBoxLayout* list_;
    std::unique_ptr<state::ProviderSubscription> watch_;
};

}  // namespace hm
