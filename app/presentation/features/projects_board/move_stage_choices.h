#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/project/activity_preview_item.h"
#include "data/models/project/kanban_stage.h"
#include "data/models/project/stage_transition_preview.h"
#include "presentation/features/projects_board/stage_automation_options.h"

namespace hm {

// Everything the move-stage dialog lets the user decide for one move, apart from its views: which of the
// target stage's actions run, their recipients, activities, field update and contract, and whether the
// choices become the stage's defaults. Actions the stage already has run by its configuration; ones the
// user adds go with this move only, unless they are saved as the stage's defaults.
struct MoveStageChoices {
    bool notifyClient = false;
    bool notifyTeam = false;
    bool autoSchedule = false;
    bool requestReview = false;
    bool updateField = false;
    bool sendContract = false;
    bool createTask = false;
    bool requestDeposit = false;

    bool initialized = false;
    bool emailConfigured = false;
    bool emailNotificationConfigured = false;
    bool teamConfigured = false;
    bool activitiesConfigured = false;
    bool fieldUpdateConfigured = false;
    bool reviewConfigured = false;
    bool contractConfigured = false;
    bool tasksConfigured = false;
    bool depositConfigured = false;

    std::optional<QString> emailTemplateSlug;
    QStringList teamMemberIds;
    QStringList clientEmails;
    QStringList contractEmails;
    QStringList reviewEmails;
    QString fieldName = QStringLiteral("priority");
    std::optional<QString> fieldValue;
    std::optional<QString> contractTemplateId;
    std::optional<QString> contractEmailTemplateSlug;
    std::optional<std::vector<ActivityPreviewItem>> activities;
    std::optional<QString> initialSnapshot;
    QStringList initialTeamMemberIds;
    bool saveAsDefault = false;

    // Takes the state from the stage's preview, once; `today` dates the activities of the snapshot.
    void initFromPreview(const StageTransitionPreview& preview, const QDate& today);
    // The preview failed: every switch stays off and nothing can be saved as the stage's default.
    void initWithoutPreview();

    QString persistableSnapshot(const QDate& today) const;
    bool hasPersistableChanges(const QDate& today) const;
    // The stage's automatic actions rebuilt from these choices; the stage's own list is left as it is.
    std::vector<JsonValue> defaultAutoActions(const KanbanStage& stage, const QDate& today) const;
    // The move's result. `defaultsSaved` says the stage now runs the new actions itself, so they are
    // not added to this move again.
    StageAutomationOptions options(bool defaultsSaved) const;
};

}  // namespace hm
