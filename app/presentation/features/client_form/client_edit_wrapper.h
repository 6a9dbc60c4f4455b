#pragma once

#include <functional>

#include "presentation/features/record_edit/record_edit_wrapper.h"

namespace hm {

class ClientFormScreen;
struct Client;

// The page behind "/clients/edit/:id": loads the client, then shows the form in edit mode.
class ClientEditWrapper : public RecordEditWrapper {
public:
    // Builds the form for the loaded client.
    using FormFactory = std::function<ClientFormScreen*(const Client&)>;

    ClientEditWrapper(state::ProviderContainer& container, QString clientId, FormFactory makeForm,
                      QWidget* parent = nullptr);

    ClientFormScreen* form() const;
};

}  // namespace hm
