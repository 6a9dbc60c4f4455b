#include "presentation/features/accounts/create_account_from_client.h"

#include <QPointer>
#include <QWidget>

#include "core/state/provider_container.h"
#include "data/json/enum_table.h"
#include "data/models/crm/client.h"
#include "data/models/crm/entity_prefill_data.h"
#include "data/state/crm/accounts_state.h"
#include "data/state/crm/client_lookups.h"
#include "data/state/crm/clients_state.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

namespace {

QCoro::Task<> linkClient(QPointer<QWidget> context, state::ProviderContainer* container, Client client,
                         Account account) {
    ClientFields fields;
    fields.name = client.name;
    fields.accountId = account.id;
    // The update always writes the dealer type: sending the current one keeps it.
    if (client.dealerType) fields.dealerType = enumJsonText(*client.dealerType);
    const QString clientId = client.id;
    std::exception_ptr failure;
    try {
        auto notifier = container->notifier(clientsProvider);
        co_await notifier->updateClient(clientId, fields);
        container->invalidate(clientDetailProvider(clientId));
        container->invalidate(accountsListProvider);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!context) co_return;
    if (failure)
        SnackBarHelper::showApiError(context, failure);
    else
        SnackBarHelper::showSuccess(context, uiTexts().clientLinkedToAccount(account.name));
}

}  // namespace

void createAccountFromClient(QWidget* context, state::ProviderContainer& container, const Client& client,
                             AccountNavigation navigation) {
    if (!navigation.pushForAnswer) return;
    QPointer<QWidget> guard(context);
    state::ProviderContainer* holders = &container;
    navigation.pushForAnswer(QStringLiteral("/accounts/create"), EntityPrefillData::fromClient(client),
                             [guard, holders, client](const std::any& answer) {
                                 const Account* created = std::any_cast<Account>(&answer);
                                 if (!created) return;
                                 linkClient(guard, holders, client, *created);
                             });
}

}  // namespace hm
