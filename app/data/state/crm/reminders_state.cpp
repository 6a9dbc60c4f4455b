#include "data/state/crm/reminders_state.h"

#include "core/state/ref.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/holder_life.h"

namespace hm {

const state::FutureProviderFamily<QList<DeadlineReminder>, RemindersKey> remindersProvider(
    [](state::Ref& ref, const RemindersKey& key) -> QCoro::Task<QList<DeadlineReminder>> {
        const auto repository = watchCompanyCrmRepository(ref);
        const std::optional<QString> status = textOrNone(key.status);
        const std::optional<QString> type = textOrNone(key.type);
        const FirstPage<DeadlineReminder> page = co_await repository->getReminders(status, type);
        co_return QList<DeadlineReminder>(page.items);
    },
    state::ProviderOptions{QStringLiteral("remindersProvider"), true});

void invalidateReminders(state::ProviderContainer& container) {
    for (const auto& member : remindersProvider.liveMembers()) container.invalidate(member);
}

}  // namespace hm
