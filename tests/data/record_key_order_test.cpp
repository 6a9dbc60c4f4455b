#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/json/json.h"
#include "data/json/ordered_text_map.h"
#include "data/models/crm/client_storage.h"
#include "data/models/email_settings.h"
#include "data/models/project/crm_workflow_settings.h"
#include "data/models/project/job_workflow_settings.h"
#include "data/models/scheduling/calendar_settings.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

std::vector<std::string> objectKeys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

template <typename T>
std::vector<std::string> mapKeys(const OrderedTextMap<T>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key.toStdString());
    return keys;
}

TEST(RecordKeyOrder, CrmWorkflowDefaultsKeepTheirListedOrder) {
    const std::vector<std::string> listed{"quote_created",
                                          "drawing_created",
                                          "quote_sent",
                                          "quote_accepted_internally",
                                          "quote_accepted_by_client",
                                          "quote_rejected",
                                          "contract_signed",
                                          "contract_sent",
                                          "deposit_paid",
                                          "order_created",
                                          "fabrication_scheduled",
                                          "template_completed",
                                          "fabrication_completed",
                                          "installation_scheduled",
                                          "installation_completed",
                                          "invoice_created",
                                          "invoice_paid",
                                          "template_scheduled",
                                          "measurement_scheduled",
                                          "measurement_completed",
                                          "layout_scheduled",
                                          "layout_completed",
                                          "delivery_scheduled",
                                          "delivery_completed",
                                          "inspection_completed",
                                          "repair_scheduled",
                                          "repair_completed",
                                          "all_activities_completed"};
    const CrmWorkflowSettings defaults = CrmWorkflowSettings::defaults();
    EXPECT_EQ(mapKeys(defaults.automaticTransitions), listed);
    EXPECT_EQ(objectKeys(defaults.toJson()["automatic_transitions"]), listed);
    const AutoTransitionRule& contractSent =
        defaults.automaticTransitions.at(QStringLiteral("contract_sent"));
    EXPECT_FALSE(contractSent.enabled);
    EXPECT_FALSE(contractSent.fromSlug);
    EXPECT_EQ(contractSent.toSlug, QStringLiteral("template"));

    const std::vector<std::string> week{"monday", "tuesday",  "wednesday", "thursday",
                                        "friday", "saturday", "sunday"};
    const CalendarSettings calendar = CalendarSettings::defaultSettings();
    EXPECT_EQ(mapKeys(calendar.workHours), week);
    EXPECT_EQ(objectKeys(calendar.toJson()["work_hours"]), week);
    EXPECT_EQ(mapKeys(calendar.defaultDurations),
              (std::vector<std::string>{"template", "fabrication", "install"}));
}

struct OrderCase {
    const char* record;
    std::function<Json(const Json&)> readAndWrite;
    const char* answer;
    std::vector<std::string> orderedKeys;  // the record's maps, each sent out of alphabetical order
};

template <typename T>
std::function<Json(const Json&)> throughRecord() {
    return [](const Json& json) { return T::fromJson(json).toJson(); };
}

TEST(RecordKeyOrder, BackendOrderSurvivesReadAndWrite) {
    const std::vector<OrderCase> cases{
        {"CrmWorkflowSettings",
         throughRecord<CrmWorkflowSettings>(),
         R"({"automatic_transitions": {"quote_sent": {"to_slug": "quoted"}, "deposit_paid": {},
             "contract_signed": {"enabled": false}}})",
         {"automatic_transitions"}},
        {"JobWorkflowSettings",
         throughRecord<JobWorkflowSettings>(),
         R"({"checklist_templates": {"Install": ["Level", "Seal"], "Demo": ["Tear out"], "Cabinets": []},
             "checklist_category_stages": {"Install": "installation", "Demo": "template"},
             "checklist_category_icons": {"Install": "build", "Cabinets": "inventory", "Demo": "warning"},
             "checklist_category_colors": {"Install": "#FF9800", "Demo": "#2196F3"}})",
         {"checklist_templates", "checklist_category_stages", "checklist_category_icons",
          "checklist_category_colors"}},
        {"CalendarSettings",
         throughRecord<CalendarSettings>(),
         R"({"work_hours": {"monday": {"start": "08:00", "end": "17:00", "enabled": true},
               "tuesday": {"start": "08:00", "end": "17:00", "enabled": true},
               "sunday": {"start": "08:00", "end": "12:00", "enabled": false}},
             "time_slot_duration": 30, "default_durations": {"template": 120, "install": 240, "delivery": 60},
             "blocked_days": [], "holidays": [], "auto_schedule_enabled": true, "buffer_time_minutes": 15,
             "daily_sqft_targets": {"template": 300, "fabrication": 120.5, "install": 200}})",
         {"work_hours", "default_durations", "daily_sqft_targets"}},
        {"ActivityColorSettings",
         throughRecord<ActivityColorSettings>(),
         R"({"colors": {"template": "#111111", "install": "#222222", "delivery": "#333333"}})",
         {"colors"}},
        {"ClientStorage",
         throughRecord<ClientStorage>(),
         R"({"files_by_type": {"pdf": {"count": 3, "bytes": 10}, "image": {"count": 1, "bytes": 5},
             "dwg": {"count": 2, "bytes": 7}}})",
         {"files_by_type"}},
        {"EmailSettings",
         throughRecord<EmailSettings>(),
         R"({"mail_routing": {"quote": "own", "invoice": "company", "contract": "own"},
             "reply_to_routing": {"quote": "sender", "invoice": "company"}})",
         {"mail_routing", "reply_to_routing"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.record);
        const Json answer = Json::parse(c.answer);
        const Json written = c.readAndWrite(answer);
        for (const std::string& key : c.orderedKeys) {
            SCOPED_TRACE(key);
            ASSERT_TRUE(written.contains(key));
            EXPECT_EQ(objectKeys(written[key]), objectKeys(answer[key]));
        }
    }
}

TEST(OrderedTextMap, KeysStayUniqueAndInPlace) {
    OrderedTextMap<int> map{{QStringLiteral("b"), 1}, {QStringLiteral("a"), 2}, {QStringLiteral("b"), 3}};
    EXPECT_EQ(mapKeys(map), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(map.at(QStringLiteral("b")), 3);

    EXPECT_FALSE(map.emplace(QStringLiteral("a"), 9).second);  // an existing entry is left as it is
    EXPECT_EQ(map.at(QStringLiteral("a")), 2);
    EXPECT_FALSE(map.insert_or_assign(QStringLiteral("b"), 4).second);
    map[QStringLiteral("c")] = 5;
    EXPECT_EQ(map, (OrderedTextMap<int>{
                       {QStringLiteral("b"), 4}, {QStringLiteral("a"), 2}, {QStringLiteral("c"), 5}}));

    EXPECT_EQ(map.erase(QStringLiteral("a")), 1u);
    EXPECT_EQ(map.erase(QStringLiteral("a")), 0u);
    EXPECT_EQ(mapKeys(map), (std::vector<std::string>{"b", "c"}));
    EXPECT_FALSE(map.contains(QStringLiteral("a")));
    EXPECT_THROW((void)map.at(QStringLiteral("a")), std::out_of_range);
    // The same entries in another order are another map: the order is what users see.
    EXPECT_NE(map, (OrderedTextMap<int>{{QStringLiteral("c"), 5}, {QStringLiteral("b"), 4}}));
}

}  // namespace
}  // namespace hm
