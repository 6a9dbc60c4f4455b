// Reading a company's team answer: the cost of turning the decoded JSON into TeamMember records, measured
// against decoding the same bytes alone. Goal: parse + records at most twice the raw parse.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/json/json.h"
#include "data/models/team_member.h"

namespace {

std::string teamAnswer(int members) {
    hm::Json list = hm::Json::array();
    const char* roles[] = {"owner", "admin", "member", "fabricator", "sales", "finance", "facility_manager"};
    for (int i = 0; i < members; ++i) {
        hm::Json m = {
            {"id", i + 1},
            {"user_id", 100000 + i},
            {"company_id", 42},
            {"role", roles[i % 7]},
            {"role_label", nullptr},
            {"is_active", true},
            {"time_clock_only", i % 13 == 0},
            {"is_blocked", false},
            {"blocked_at", nullptr},
            {"invited_at", "2024-02-01T09:30:00.000000Z"},
            {"accepted_at", "2024-02-02T10:00:00.000000Z"},
            {"facility_id", "f-" + std::to_string(i % 5)},
            {"facility_name", "Shop " + std::to_string(i % 5)},
            {"facility_ids", {"f-" + std::to_string(i % 5), "f-9"}},
            {"department_id", "d-" + std::to_string(i % 4)},
            {"department_name", "Install"},
            {"department_color", "#2196F3"},
            {"is_pending", false},
            {"permissions",
             {{"calendar.view", true},
              {"calendar.create", i % 2 == 0},
              {"crm.view_clients", true},
              {"projects.view", true},
              {"projects.edit", false},
              {"visibility.assigned_only", i % 3 == 0}}},
            {"work_hours",
             {{"monday", {{"enabled", true}, {"start", "08:00"}, {"end", "17:00"}}},
              {"tuesday", {{"enabled", true}, {"start", "08:00"}, {"end", "17:00"}}}}},
            {"user",
             {{"id", 100000 + i},
              {"name", "Member " + std::to_string(i)},
              {"email", "member" + std::to_string(i) + "@example.com"},
              {"phone", "+1 555 0100"},
              {"avatar", nullptr},
              {"last_login_at", "2024-03-05T08:15:00.000000Z"}}},
            {"created_at", "2024-02-01T09:30:00.000000Z"},
            {"updated_at", "2024-03-01T12:00:00.000000Z"},
            {"commission_enabled", i % 4 == 0},
            {"commission_rate_type", i % 4 == 0 ? hm::Json("percentage") : hm::Json(nullptr)},
            {"commission_percentage", i % 4 == 0 ? hm::Json(5.5) : hm::Json(nullptr)},
            {"commission_fixed_amount", nullptr},
            {"commission_notes", nullptr},
            {"clock_reviewer_id", i % 6 == 0 ? hm::Json(7) : hm::Json(nullptr)},
            {"clock_reviewer_name", nullptr},
            {"require_clock_photo", nullptr},
            {"require_clock_justification", i % 5 == 0 ? hm::Json(true) : hm::Json(nullptr)},
        };
        list.push_back(std::move(m));
    }
    return hm::Json{{"data", std::move(list)}}.dump();
}

const std::string& answer() {
    static const std::string bytes = teamAnswer(10000);
    return bytes;
}

void RawJsonParse(benchmark::State& state) {
    const std::string& bytes = answer();
    for (auto _ : state) {
        hm::Json json = hm::Json::parse(bytes);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void TeamMemberRecords(benchmark::State& state) {
    const std::string& bytes = answer();
    for (auto _ : state) {
        const hm::Json json = hm::Json::parse(bytes);
        std::vector<hm::TeamMember> members;
        const hm::Json& data = json["data"];
        members.reserve(data.size());
        for (const hm::Json& element : data) members.push_back(hm::TeamMember::fromJson(element));
        benchmark::DoNotOptimize(members);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

}  // namespace

BENCHMARK(RawJsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(TeamMemberRecords)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
