#include "data/state/settings/card_preferences_state.h"

#include "core/state/ref.h"
#include "data/datasources/user_preferences_datasource.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/settings_repository.h"
#include "data/state/auth/auth_notifier.h"

namespace hm {

namespace {

bool cardPreferencesSignedIn(state::Ref& ref) {
    return ref.watch(authProvider).user.has_value();
}

}  // namespace

const state::FutureProvider<QList<KanbanCardFieldPref>> kanbanCardFieldsProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<KanbanCardFieldPref>> {
        if (!cardPreferencesSignedIn(ref)) co_return QList<KanbanCardFieldPref>{};
        const auto source = ref.watch(userPreferencesDataSourceProvider());
        auto call = source->getKanbanCardFields();
        co_return co_await std::move(call);
    },
    state::ProviderOptions{QStringLiteral("kanbanCardFieldsProvider"), false});

const state::FutureProvider<OrderedTextMap<KanbanFieldStyle>> kanbanCardStylesProvider(
    [](state::Ref& ref) -> QCoro::Task<OrderedTextMap<KanbanFieldStyle>> {
        const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
        if (!companyId || companyId->isEmpty()) co_return OrderedTextMap<KanbanFieldStyle>{};
        const auto repository = ref.watch(settingsRepositoryProvider());
        auto call = repository->getKanbanCardStyles(*companyId);
        co_return co_await std::move(call);
    },
    state::ProviderOptions{QStringLiteral("kanbanCardStylesProvider"), false});

const state::FutureProvider<QList<ProjectTableColumnPref>> projectTableColumnsProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<ProjectTableColumnPref>> {
        if (!cardPreferencesSignedIn(ref)) co_return QList<ProjectTableColumnPref>{};
        const auto source = ref.watch(userPreferencesDataSourceProvider());
        auto call = source->getProjectTableColumns();
        co_return co_await std::move(call);
    },
    state::ProviderOptions{QStringLiteral("projectTableColumnsProvider"), false});

}  // namespace hm
