#include "data/repositories/current_company_id_state.h"

namespace hm {

std::optional<QString> CurrentCompanyIdNotifier::build(state::Ref&) {
    return std::nullopt;
}

void CurrentCompanyIdNotifier::setCompanyId(std::optional<QString> companyId) {
    if (companyId && companyId->isEmpty()) companyId.reset();
    setState(std::move(companyId));
}

const state::NotifierProvider<CurrentCompanyIdNotifier> currentCompanyIdProvider(state::ProviderOptions{
    QStringLiteral("currentCompanyIdProvider"), false});

}  // namespace hm
