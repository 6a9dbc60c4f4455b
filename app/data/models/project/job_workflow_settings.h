#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/json/ordered_text_map.h"

namespace hm {

struct CustomStage {
    QString id;
    QString name;
    QString color;
    qint64 order = 0;

    static CustomStage fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CustomStage&) const = default;
};

// Automatic scheduling: whether it is on and the days between template, fabrication and installation.
struct AutoScheduleRules {
    bool enabled = false;
    qint64 templateToFabricationDays = 7;
    qint64 fabricationToInstallDays = 3;

    static AutoScheduleRules fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const AutoScheduleRules&) const = default;
};

struct ChecklistSettings {
    bool showDefaultItems = false;

    static ChecklistSettings fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ChecklistSettings&) const = default;
};

// The company's job workflow: custom stages, automatic scheduling and the stage checklists.
struct JobWorkflowSettings {
    std::vector<CustomStage> customStages;
    AutoScheduleRules autoScheduleRules;
    ChecklistSettings checklistSettings;
    OrderedTextMap<QStringList> checklistTemplates;  // category -> its item texts in order
    QStringList checklistCategoryOrder;
    OrderedTextMap<QString> checklistCategoryStages;  // category -> kanban stage id
    OrderedTextMap<QString> checklistCategoryIcons;
    OrderedTextMap<QString> checklistCategoryColors;
    JsonValue checklistItemStyles;  // per category, item text -> {"icon", "color", "options"}

    static JobWorkflowSettings fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const JobWorkflowSettings&) const = default;
};

}  // namespace hm
