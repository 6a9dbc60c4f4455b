#pragma once

#include "presentation/features/accounts/account_navigation.h"

class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
}

struct Client;

// Opens the account form filled with the client's contact and address data and, once the new account is
// saved, links the client to it (keeping the client's dealer type).
void createAccountFromClient(QWidget* context, state::ProviderContainer& container, const Client& client,
                             AccountNavigation navigation = AccountNavigation::shell());

}  // namespace hm
