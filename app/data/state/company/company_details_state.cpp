#include "data/state/company/company_details_state.h"

#include <stdexcept>

#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/repositories/company_repository.h"

namespace hm {

const state::FutureProviderFamily<Company, QString> companyDetailsProvider(
    [](state::Ref& ref, const QString& companyId) -> QCoro::Task<Company> {
        bool numeric = false;
        const qint64 id = companyId.toLongLong(&numeric);
        if (!numeric) throw std::invalid_argument("Not a company id: " + companyId.toStdString());
        const std::shared_ptr<CompanyRepository> repository = ref.watch(companyRepositoryProvider());
        co_return co_await repository->getCompany(id);
    },
    state::ProviderOptions{QStringLiteral("companyDetailsProvider"), false});

std::optional<Company> loadedCompanyDetails(const state::AsyncValue<Company>& details) {
    if (details.isLoading() || details.hasError() || !details.hasValue()) return std::nullopt;
    return details.value();
}

namespace {
const UserScopedRegistration companyDetailsRegistration(companyDetailsProvider);
}

}  // namespace hm
