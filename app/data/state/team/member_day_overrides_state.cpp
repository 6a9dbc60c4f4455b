#include "data/state/team/member_day_overrides_state.h"

#include "core/state/ref.h"
#include "core/time/calendar_day.h"
#include "data/repositories/team_repository.h"

namespace hm {

const state::FutureProviderFamily<QList<MemberDayOverride>, std::pair<QString, QString>>
    memberDayOverridesProvider(
        [](state::Ref& ref,
           const std::pair<QString, QString>& week) -> QCoro::Task<QList<MemberDayOverride>> {
            const auto& [companyId, monday] = week;
            const std::optional<QDate> start = calendar_day::fromKey(monday);
            if (companyId.isEmpty() || !start) co_return QList<MemberDayOverride>{};
            const std::shared_ptr<TeamRepository> repository = ref.watch(teamRepositoryProvider());
            auto awaited = repository->getDayOverrides(companyId, monday,
                                                       calendar_day::key(calendar_day::addDays(*start, 6)));
            co_return co_await std::move(awaited);
        },
        state::ProviderOptions{QStringLiteral("memberDayOverridesProvider"), true});

}  // namespace hm
