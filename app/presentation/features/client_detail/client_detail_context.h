#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>
#include <exception>
#include <functional>
#include <optional>

#include "core/utils/currency_format_context.h"
#include "data/models/auth_company.h"
#include "data/models/crm/client.h"
#include "data/models/integration/quickbooks_connection.h"

class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
}

// One slot per lower section of the client page; each builds its section for a client id. An empty slot
// shows nothing.
struct ClientDetailSections {
    using Builder = std::function<QWidget*(state::ProviderContainer&, qint64 clientId, QWidget* parent)>;
    Builder addresses{};
    Builder contacts{};
    Builder projects{};
    Builder activities{};
    Builder documents{};
    Builder reviews{};
};

// What the client page needs from the rest of the application.
struct ClientDetailServices {
    // The signed-in user's company, whose permissions decide which actions are offered; none: no rights.
    std::function<std::optional<AuthCompany>()> company{};
    // Opens a link outside the application; false when it could not be opened. Unset: the desktop's default.
    std::function<bool(const QUrl&)> openExternal{};
    // The session's access token for the gateways' card forms; none when the session has none.
    std::function<std::optional<QString>()> sessionToken{};
    ClientDetailSections sections{};
};

// Everything a card of the client page is built from; rebuilt on every change of what the page watches.
struct ClientDetailContext {
    state::ProviderContainer* container = nullptr;
    QWidget* page = nullptr;  // messages are shown over it while it stands
    Client client{};
    bool canEdit = false;              // "crm.edit_clients"
    bool canDelete = false;            // "crm.delete_clients"
    bool canManageAccounting = false;  // "integrations.manage_quickbooks"
    bool canEditCompany = false;       // "company.edit"
    CurrencyFormatContext money{QStringLiteral("USD"), LocaleId{}};
    bool showMoney = true;
    std::optional<QuickBooksConnection> connection{};
    std::function<bool(const QUrl&)> openExternal{};
    std::function<std::optional<QString>()> sessionToken{};

    // The amount in the user's currency, or "***" while amounts are hidden.
    QString amount(double value, std::optional<int> decimals = std::nullopt) const;
    bool open(const QUrl& url) const;
};

// The text of a failure as an action reports it: the backend's message, else the failure's own text.
QString failureText(const std::exception_ptr& error);

}  // namespace hm
