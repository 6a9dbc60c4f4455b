#include "data/state/crm/project_types_state.h"

#include "core/utils/user_scoped_state.h"
#include "data/repositories/crm_repository.h"

namespace hm {

QCoro::Task<QList<ProjectType>> ProjectTypesNotifier::fetch() {
    const auto repository = ref().read(crmRepositoryProvider());
    co_return co_await repository->getProjectTypes();
}

QCoro::Task<ProjectType> ProjectTypesNotifier::createProjectType(QString name, std::optional<QString> color,
                                                                 std::optional<QString> icon) {
    const auto self = shared_from_this();
    const auto repository = ref().read(crmRepositoryProvider());
    const std::function<QCoro::Task<ProjectType>()> call = [repository, name, icon, color] {
        return repository->createProjectType(name, icon, color);
    };
    co_return co_await write<ProjectType>("Error creating project type: ", call);
}

QCoro::Task<ProjectType> ProjectTypesNotifier::updateProjectType(QString id, QString name,
                                                                 std::optional<QString> color,
                                                                 std::optional<QString> icon) {
    const auto self = shared_from_this();
    const auto repository = ref().read(crmRepositoryProvider());
    const std::function<QCoro::Task<ProjectType>()> call = [repository, id, name, icon, color] {
        return repository->updateProjectType(id, name, icon, color);
    };
    co_return co_await write<ProjectType>("Error updating project type: ", call);
}

QCoro::Task<> ProjectTypesNotifier::deleteProjectType(QString id) {
    const auto self = shared_from_this();
    const quint64 mark = life().mark();
    const auto repository = ref().read(crmRepositoryProvider());
    try {
        co_await repository->deleteProjectType(std::move(id));
    } catch (...) {
        logFailure(QStringLiteral("Error deleting project type: "), std::current_exception());
        throw;
    }
    if (life().isCurrent(mark)) co_await load();
}

QCoro::Task<bool> ProjectTypesNotifier::reorderProjectTypes(QStringList ids) {
    const auto self = shared_from_this();
    const auto repository = ref().read(crmRepositoryProvider());
    const Call call = [repository, ids] { return repository->reorderProjectTypes(ids); };
    co_return co_await flagWrite("Error reordering project types: ", call);
}

const state::AsyncNotifierProvider<ProjectTypesNotifier> projectTypesProvider(state::ProviderOptions{
    QStringLiteral("projectTypesProvider"), false});

namespace {
const UserScopedRegistration projectTypesRegistration(projectTypesProvider);
}

}  // namespace hm
