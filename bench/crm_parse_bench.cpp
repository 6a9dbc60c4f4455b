// Reading a page of clients and a page of jobs: the cost of turning the decoded JSON into records,
// measured against decoding the same bytes alone. Goal: parse + records at most twice the raw parse.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/json/json.h"
#include "data/models/crm/client.h"
#include "data/models/project/project.h"

namespace {

hm::Json clientJson(int i) {
    return {
        {"id", "c-" + std::to_string(i)},
        {"company_id", "42"},
        {"type", i % 3 == 0 ? "dealer" : "customer"},
        {"dealer_type", i % 3 == 0 ? hm::Json("contractor") : hm::Json(nullptr)},
        {"name", "Client " + std::to_string(i)},
        {"account_id", nullptr},
        {"email", "client" + std::to_string(i) + "@example.com"},
        {"phone", "+1 555 0100"},
        {"address", std::to_string(i) + " Main St"},
        {"city", "Austin"},
        {"state", "TX"},
        {"zip_code", "78701"},
        {"country", "US"},
        {"tags", {"vip", "repeat"}},
        {"salesperson_id", i % 5 == 0 ? hm::Json("17") : hm::Json(17)},
        {"price_list_id", 3},
        {"discount_percentage", "5.5"},
        {"latitude", "30.2672"},
        {"longitude", -97.7431},
        {"created_at", "2024-02-01T09:30:00.000000Z"},
        {"updated_at", "2024-03-01T12:00:00.000000Z"},
        {"projects_count", i % 4 == 0 ? hm::Json(" 7 ") : hm::Json(7)},
        {"active_projects_count", 2},
        {"active_projects_value", "12500.00"},
        {"jobs_count", 3},
        {"quotes_count", 4},
        {"total_revenue", 98000.5},
        {"pending_amount", "1,250.00"},
        {"contacts",
         {{{"id", "k-" + std::to_string(i)},
           {"client_id", "c-" + std::to_string(i)},
           {"company_id", "42"},
           {"first_name", "Ann"},
           {"last_name", "Lee"},
           {"email", "ann@example.com"},
           {"is_primary", true}}}},
        {"addresses", hm::Json::array()},
        {"salesperson_user", {{"id", 17}, {"name", "Sam"}}},
        {"portal_enabled", true},
        {"is_active", true},
        {"credit_limit", "5000"},
        {"credit_limit_enabled", i % 2 == 0},
        {"commission_type", "inclusive"},
        {"commission_rate_type", "percentage"},
        {"commission_percentage", "3"},
    };
}

hm::Json stageJson(int i) {
    return {{"id", "s-" + std::to_string(i % 8)},
            {"company_id", "42"},
            {"name", "Stage"},
            {"slug", "production"},
            {"color_hex", "#7B1FA2"},
            {"icon_name", "construction"},
            {"sort_order", i % 8},
            {"allowed_transitions", {"s-1", "s-2"}}};
}

hm::Json projectJson(int i) {
    return {
        {"id", "p-" + std::to_string(i)},
        {"code", "J-" + std::to_string(i)},
        {"company_id", "42"},
        {"client_id", 1000 + i},
        {"project_types",
         {{{"id", "t1"}, {"name", "kitchen_remodel"}, {"is_system", true}, {"sort_order", 1}}}},
        {"title", "Kitchen " + std::to_string(i)},
        {"description", "Full remodel"},
        {"length_cm", "320.5"},
        {"measurements", {{"areas", {{{"name", "Kitchen"}}, {{"name", "Island"}}}}}},
        {"drawing_urls", {"a.png", "b.png"}},
        {"status", "active"},
        {"stage", "production"},
        {"kanban_stage_id", "s-" + std::to_string(i % 8)},
        {"kanban_stage", stageJson(i)},
        {"phases",
         {{{"id", 1},
           {"project_id", "p"},
           {"name", "Phase 1"},
           {"area_ids", {"a1"}},
           {"stage", "production"},
           {"kanban_stage", stageJson(i + 1)},
           {"total", 1200.5}}}},
        {"kanban_order", "12"},
        {"days_in_stage", 4},
        {"priority", "high"},
        {"estimated_value", "25000"},
        {"assigned_to", 7},
        {"assigned_user", {{"id", 7}, {"name", "Al"}, {"email", "al@example.com"}}},
        {"tags", {"rush"}},
        {"city", "Austin"},
        {"state", "TX"},
        {"site_contacts", {{{"name", "Bo"}, {"phone", "555"}}}},
        {"deadline", "2024-06-01T00:00:00Z"},
        {"created_at", "2024-02-01T09:30:00.000000Z"},
        {"updated_at", "2024-03-01T12:00:00.000000Z"},
        {"client", clientJson(i)},
        {"job_areas",
         {{"total_area_sqft", 52.5},
          {"area_summaries",
           {{{"name", "Kitchen"}, {"total_area_sqft", 32.5}},
            {{"name", "Island"}, {"total_area_sqft", 20}}}}}},
        {"scheduled_activities",
         {{{"id", "a"},
           {"type", "install"},
           {"status", "scheduled"},
           {"scheduled_date", "2024-05-01T08:00:00Z"}}}},
    };
}

template <typename Make>
std::string page(int count, Make make) {
    hm::Json list = hm::Json::array();
    for (int i = 0; i < count; ++i) list.push_back(make(i));
    return hm::Json{{"data", std::move(list)}}.dump();
}

const std::string& clientPage() {
    static const std::string bytes = page(10000, clientJson);
    return bytes;
}

const std::string& projectPage() {
    static const std::string bytes = page(2000, projectJson);
    return bytes;
}

void parseOnly(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        hm::Json json = hm::Json::parse(bytes);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

template <typename T>
void parseRecords(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        const hm::Json json = hm::Json::parse(bytes);
        std::vector<T> records;
        const hm::Json& data = json["data"];
        records.reserve(data.size());
        for (const hm::Json& element : data) records.push_back(T::fromJson(element));
        benchmark::DoNotOptimize(records);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void RawClientPage(benchmark::State& state) {
    parseOnly(state, clientPage());
}
void ClientRecords(benchmark::State& state) {
    parseRecords<hm::Client>(state, clientPage());
}
void RawProjectPage(benchmark::State& state) {
    parseOnly(state, projectPage());
}
void ProjectRecords(benchmark::State& state) {
    parseRecords<hm::Project>(state, projectPage());
}

}  // namespace

BENCHMARK(RawClientPage)->Unit(benchmark::kMillisecond);
BENCHMARK(ClientRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(RawProjectPage)->Unit(benchmark::kMillisecond);
BENCHMARK(ProjectRecords)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
