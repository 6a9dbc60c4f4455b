#pragma once

#include "presentation/features/account_form/account_form_screen.h"
#include "presentation/features/record_edit/record_edit_wrapper.h"

namespace hm {

// "/accounts/edit/:id": loads the account and shows the account form for it; a titled loader while it
// loads, and the failure as the title of the retry page when it fails.
class AccountEditWrapper : public RecordEditWrapper {
public:
    AccountEditWrapper(state::ProviderContainer& container, AccountNavigation navigation, QString accountId,
                       AccountFormServices services = {}, QWidget* parent = nullptr);

    AccountFormScreen* form() const { return static_cast<AccountFormScreen*>(RecordEditWrapper::form()); }
};

}  // namespace hm
