#include "data/state/crm/account_types_state.h"

#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/holder_life.h"

namespace hm {

QCoro::Task<QList<AccountTypeItem>> AccountTypesNotifier::build(state::Ref& ref) {
    const auto repository = watchCompanyCrmRepository(ref);
    life_.begin(ref);
    co_return co_await repository->getAccountTypes();
}

QCoro::Task<> AccountTypesNotifier::create(QString name) {
    const auto self = shared_from_this();
    const quint64 mark = life_.mark();
    const auto repository = ref().read(crmRepositoryProvider());
    co_await repository->createAccountType(std::move(name));
    reloadIfCurrent(mark);
}

QCoro::Task<> AccountTypesNotifier::rename(QString id, QString name) {
    const auto self = shared_from_this();
    const quint64 mark = life_.mark();
    const auto repository = ref().read(crmRepositoryProvider());
    const std::optional<QString> newName = std::move(name);
    co_await repository->updateAccountType(std::move(id), newName);
    reloadIfCurrent(mark);
}

QCoro::Task<> AccountTypesNotifier::toggleActive(QString id, bool active) {
    const auto self = shared_from_this();
    const quint64 mark = life_.mark();
    const auto repository = ref().read(crmRepositoryProvider());
    const std::optional<bool> isActive = active;
    co_await repository->updateAccountType(std::move(id), std::nullopt, isActive);
    reloadIfCurrent(mark);
}

QCoro::Task<> AccountTypesNotifier::remove(QString id) {
    const auto self = shared_from_this();
    const quint64 mark = life_.mark();
    const auto repository = ref().read(crmRepositoryProvider());
    co_await repository->deleteAccountType(std::move(id));
    reloadIfCurrent(mark);
}

void AccountTypesNotifier::reloadIfCurrent(quint64 mark) {
    // A build that started meanwhile is loading the fresh list already.
    if (life_.isCurrent(mark)) ref().invalidateSelf();
}

const state::AsyncNotifierProvider<AccountTypesNotifier> accountTypesProvider(state::ProviderOptions{
    QStringLiteral("accountTypesProvider"), false});

namespace {
const UserScopedRegistration accountTypesRegistration(accountTypesProvider);
}

}  // namespace hm
