#include "presentation/features/crew_time/crew_clock_state.h"

#include "core/state/ref.h"
#include "data/datasources/time_api.h"
#include "data/json/json.h"

namespace hm {
namespace {

QString crewMemberText(const Json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

}  // namespace

std::optional<CrewMember> CrewMember::fromJson(const Json& row) {
    if (!row.is_object()) return std::nullopt;
    const auto id = row.find("user_id");
    if (id == row.end() || !id->is_number()) return std::nullopt;
    return CrewMember{id->get<qint64>(), crewMemberText(row, "name"), crewMemberText(row, "status"),
                      crewMemberText(row, "project_title"), crewMemberText(row, "trade")};
}

CrewActionCounts CrewActionCounts::of(const QList<CrewMember>& crew, const QList<qint64>& selected) {
    CrewActionCounts counts;
    for (const CrewMember& member : crew) {
        if (!selected.contains(member.userId)) continue;
        if (member.status == u"checked_out") ++counts.out;
        if (member.status == u"checked_in") ++counts.working;
        if (member.status == u"on_break") ++counts.resting;
    }
    return counts;
}

const state::FutureProvider<QList<CrewMember>> crewListProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<CrewMember>> {
        const std::shared_ptr<TimeApi> api = ref.watch(timeApiProvider());
        const QList<Json> rows = co_await api->crewList();
        QList<CrewMember> crew;
        for (const Json& row : rows)
            if (auto member = CrewMember::fromJson(row)) crew.append(*member);
        co_return crew;
    },
    state::ProviderOptions{QStringLiteral("crewListProvider"), true});

}  // namespace hm
