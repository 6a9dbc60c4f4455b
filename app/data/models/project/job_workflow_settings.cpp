#include "data/models/project/job_workflow_settings.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

CustomStage CustomStage::fromJson(const Json& json) {
    const JsonReader r(json);
    CustomStage s;
    s.id = r.text("id");
    s.name = r.text("name");
    s.color = r.text("color");
    s.order = r.truncInt("order");
    return s;
}

Json CustomStage::toJson() const {
    return JsonWriter().put("id", id).put("name", name).put("color", color).put("order", order).take();
}

AutoScheduleRules AutoScheduleRules::fromJson(const Json& json) {
    const JsonReader r(json);
    AutoScheduleRules a;
    a.enabled = r.flag("enabled", false);
    a.templateToFabricationDays = r.truncIntOr("template_to_fabrication_days", 7);
    a.fabricationToInstallDays = r.truncIntOr("fabrication_to_installation_days", 3);
    return a;
}

Json AutoScheduleRules::toJson() const {
    return JsonWriter()
        .put("enabled", enabled)
        .put("template_to_fabrication_days", templateToFabricationDays)
        .put("fabrication_to_installation_days", fabricationToInstallDays)
        .take();
}

ChecklistSettings ChecklistSettings::fromJson(const Json& json) {
    const JsonReader r(json);
    ChecklistSettings c;
    c.showDefaultItems = r.flag("show_default_items", false);
    return c;
}

Json ChecklistSettings::toJson() const {
    return JsonWriter().put("show_default_items", showDefaultItems).take();
}

JobWorkflowSettings JobWorkflowSettings::fromJson(const Json& json) {
    const JsonReader r(json);
    JobWorkflowSettings w;
    w.customStages = r.listOf<CustomStage>("custom_stages");
    w.autoScheduleRules = r.recordOrEmpty<AutoScheduleRules>("auto_schedule_rules");
    w.checklistSettings = r.recordOrEmpty<ChecklistSettings>("checklist_settings");
    w.checklistTemplates = r.textListMap("checklist_templates");
    w.checklistCategoryOrder = r.textList("checklist_category_order");
    w.checklistCategoryStages = r.textMap("checklist_category_stages");
    w.checklistCategoryIcons = r.textMap("checklist_category_icons");
    w.checklistCategoryColors = r.textMap("checklist_category_colors");
    w.checklistItemStyles = r.optObject("checklist_item_styles").value_or(JsonValue(Json::object()));
    return w;
}

Json JobWorkflowSettings::toJson() const {
    return JsonWriter()
        .put("custom_stages", customStages)
        .put("auto_schedule_rules", autoScheduleRules)
        .put("checklist_settings", checklistSettings)
        .put("checklist_templates", checklistTemplates)
        .put("checklist_category_order", checklistCategoryOrder)
        .put("checklist_category_stages", checklistCategoryStages)
        .put("checklist_category_icons", checklistCategoryIcons)
        .put("checklist_category_colors", checklistCategoryColors)
        .put("checklist_item_styles", checklistItemStyles)
        .take();
}

}  // namespace hm
