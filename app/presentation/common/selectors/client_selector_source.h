#pragma once

#include <QList>
#include <functional>

#include "core/state/async_value.h"
#include "presentation/common/selectors/client_choice.h"

namespace hm {

// Where the client selector gets its data: the client search (first 20 matches; an empty query lists the
// first 20), the company's accounts and one client's detail. Each publishes its state as it changes.
struct ClientSelectorSource {
    using ClientsState = state::AsyncValue<QList<ClientChoice>>;
    using AccountsState = state::AsyncValue<QList<AccountChoice>>;
    using ClientState = state::AsyncValue<ClientChoice>;

    std::function<void(const QString& query, std::function<void(ClientsState)> publish)> searchClients;
    std::function<void(std::function<void(AccountsState)> publish)> loadAccounts;
    std::function<void(const QString& clientId, std::function<void(ClientState)> publish)> loadClient;
};

}  // namespace hm
