#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

#include "data/models/crm/client.h"
#include "presentation/common/dialogs/confirmation_dialog.h"

class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
}

// The questions the status actions ask. Tests answer them without windows; empty members ask for real.
struct ClientStatusPrompts {
    std::function<std::optional<bool>(const ConfirmationOptions&)> confirm{};
    // The typed reason for "deactivate" or "lock"; none when the dialog was cancelled.
    std::function<std::optional<QString>(const QString& action)> reason{};
};
void setClientStatusPrompts(ClientStatusPrompts prompts);

// The client's status changes from its page. Each asks first, reports the outcome over `page` while it
// still stands and reloads what shows the client. Failures are shown, never thrown.
QCoro::Task<> deactivateClientFromPage(QWidget* page, state::ProviderContainer& container, Client client);
QCoro::Task<> reactivateClientFromPage(QWidget* page, state::ProviderContainer& container, Client client);
QCoro::Task<> lockClientFromPage(QWidget* page, state::ProviderContainer& container, Client client);
QCoro::Task<> unlockClientFromPage(QWidget* page, state::ProviderContainer& container, Client client);
// A client without jobs is archived after a plain confirmation; with jobs the user chooses whether they
// are kept (detached) or archived too. After a deletion `leave` closes the page.
QCoro::Task<> deleteClientFromPage(QWidget* page, state::ProviderContainer& container, Client client,
                                   std::function<void()> leave);

// Reloads the client and every client list after a status change.
void refreshClientLists(state::ProviderContainer& container, const QString& clientId);

// Asks a yes/no question through the prompts (or the real dialog).
QCoro::Task<std::optional<bool>> askConfirmation(QWidget* page, ConfirmationOptions options);

}  // namespace hm
