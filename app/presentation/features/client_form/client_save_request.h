#pragma once

#include "data/datasources/crm_datasource.h"
#include "presentation/features/client_form/client_form_values.h"

namespace hm {

// What a save of the client form hands to the client notifier: the fields, the update switches and, for a
// new client, whether an account is made with it.
struct ClientSaveRequest {
    ClientFields fields;
    ClientUpdateSwitches switches;
    bool createAccount = false;

    // `editing` is the client as it was loaded (none for a new client). Texts are trimmed and empty ones
    // left out; on an update a value the client had and the user emptied is sent as null (an emptied tag
    // list as an empty list), so clearing a field really clears it.
    static ClientSaveRequest build(const ClientFormValues& values, const Client* editing);
};

}  // namespace hm
