#pragma once

#include <QtGlobal>
#include <string_view>
#include <vector>

#include "data/json/enum_table.h"

namespace hm {

// A Material Design icon: its name and, where known, its code point in the icon font.
struct MaterialIcon {
    std::string_view name;
    char32_t codePoint = 0;

    bool operator==(const MaterialIcon&) const = default;
};

// The job's record status.
enum class ProjectStatus { draft, active, completed, cancelled };

template <>
struct EnumTraits<ProjectStatus> {
    static constexpr std::string_view typeName = "ProjectStatus";
    static constexpr std::array entries{
        EnumEntry<ProjectStatus>{ProjectStatus::draft, "draft", "draft"},
        EnumEntry<ProjectStatus>{ProjectStatus::active, "active", "active"},
        EnumEntry<ProjectStatus>{ProjectStatus::completed, "completed", "completed"},
        EnumEntry<ProjectStatus>{ProjectStatus::cancelled, "cancelled", "cancelled"},
    };
};

// The fixed stages of the built-in job pipeline, used when a job has no kanban stage.
enum class ProjectStage {
    lead,
    design,
    quoted,
    approved,
    production,
    installation,
    completed,
    cancelled,
    lost
};

template <>
struct EnumTraits<ProjectStage> {
    static constexpr std::string_view typeName = "ProjectStage";
    static constexpr std::array entries{
        EnumEntry<ProjectStage>{ProjectStage::lead, "lead", "lead", "projectStageLead"},
        EnumEntry<ProjectStage>{ProjectStage::design, "design", "design", "projectStageDesign"},
        EnumEntry<ProjectStage>{ProjectStage::quoted, "quoted", "quoted", "projectStageQuoted"},
        EnumEntry<ProjectStage>{ProjectStage::approved, "approved", "approved", "projectStageApproved"},
        EnumEntry<ProjectStage>{ProjectStage::production, "production", "production",
                                "projectStageProduction"},
        EnumEntry<ProjectStage>{ProjectStage::installation, "installation", "installation",
                                "projectStageInstallation"},
        EnumEntry<ProjectStage>{ProjectStage::completed, "completed", "completed", "closed"},
        EnumEntry<ProjectStage>{ProjectStage::cancelled, "cancelled", "cancelled",
                                "requisitionStatusCancelled"},
        EnumEntry<ProjectStage>{ProjectStage::lost, "lost", "lost", "projectStageLost"},
    };
};

quint32 stageColor(ProjectStage stage);
MaterialIcon stageIcon(ProjectStage stage);
// The moves of the built-in pipeline: the usual next stage, the step back, then the two exits; a
// finished job can only be reopened.
std::vector<ProjectStage> allowedTransitions(ProjectStage stage);

enum class ProjectPriority { low, medium, high, urgent };

template <>
struct EnumTraits<ProjectPriority> {
    static constexpr std::string_view typeName = "ProjectPriority";
    static constexpr std::array entries{
        EnumEntry<ProjectPriority>{ProjectPriority::low, "low", "low", "low"},
        EnumEntry<ProjectPriority>{ProjectPriority::medium, "medium", "medium", "projectPriorityMedium"},
        EnumEntry<ProjectPriority>{ProjectPriority::high, "high", "high", "high"},
        EnumEntry<ProjectPriority>{ProjectPriority::urgent, "urgent", "urgent", "urgent"},
    };
};

quint32 priorityColor(ProjectPriority priority);

// The room of a job's readiness checklist. Its labels are fixed Portuguese texts, shown unchanged in
// every language.
enum class RoomType { kitchen, bathroom, laundry, bar, outdoor, office, other };

template <>
struct EnumTraits<RoomType> {
    static constexpr std::string_view typeName = "RoomType";
    static constexpr std::array entries{
        EnumEntry<RoomType>{RoomType::kitchen, "kitchen", "kitchen"},
        EnumEntry<RoomType>{RoomType::bathroom, "bathroom", "bathroom"},
        EnumEntry<RoomType>{RoomType::laundry, "laundry", "laundry"},
        EnumEntry<RoomType>{RoomType::bar, "bar", "bar"},
        EnumEntry<RoomType>{RoomType::outdoor, "outdoor", "outdoor"},
        EnumEntry<RoomType>{RoomType::office, "office", "office"},
        EnumEntry<RoomType>{RoomType::other, "other", "other"},
    };
};

const char* roomTypeLabel(RoomType room);  // UTF-8
char32_t roomTypeIconCodePoint(RoomType room);

}  // namespace hm
