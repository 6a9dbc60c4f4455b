#include "presentation/features/client_form/client_edit_wrapper.h"

#include "data/state/crm/client_lookups.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_form/client_form_screen.h"

namespace hm {

ClientEditWrapper::ClientEditWrapper(state::ProviderContainer& container, QString clientId,
                                     FormFactory makeForm, QWidget* parent)
    : RecordEditWrapper(uiText(&AppLocalizations::editClient, "Edit Client"), ErrorText::message, parent) {
    setObjectName(QStringLiteral("ClientEditWrapper"));
    follow<Client>(container, clientDetailProvider(clientId),
                   [makeForm](const Client& client) -> QWidget* { return makeForm(client); });
}

ClientFormScreen* ClientEditWrapper::form() const {
    return static_cast<ClientFormScreen*>(RecordEditWrapper::form());
}

}  // namespace hm
