#include "presentation/features/account_form/account_edit_wrapper.h"

#include "data/state/crm/accounts_state.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

AccountEditWrapper::AccountEditWrapper(state::ProviderContainer& container, AccountNavigation navigation,
                                       QString accountId, AccountFormServices services, QWidget* parent)
    : RecordEditWrapper(uiText(&AppLocalizations::editAccount, "Edit Account"), ErrorText::title, parent) {
    setObjectName(QStringLiteral("AccountEditWrapper"));
    follow<Account>(container, accountDetailProvider(accountId),
                    [&container, navigation, services](const Account& account) -> QWidget* {
                        return new AccountFormScreen(container, navigation, account, std::nullopt, services);
                    });
}

}  // namespace hm
