#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace hm {

namespace state {
class ProviderContainer;
}

// Makes `companyId` the signed-in user's current company on the backend, then drops every holder that
// carries company data (the user-scoped walk and the job workflow settings), so no screen goes on showing
// the previous company. A failed request changes nothing and reaches the caller.
// The signed-in user (whose company the session shows) is reloaded by the caller with checkAuthStatus.
QCoro::Task<void> switchCompany(state::ProviderContainer& container, QString companyId);

}  // namespace hm
