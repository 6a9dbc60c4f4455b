#include "presentation/features/projects_board/stage_automation_options.h"

#include "data/datasources/crm_datasource.h"
#include "data/json/json.h"

namespace hm {

StageMoveOptions stageMoveOptionsFrom(const StageAutomationOptions& options) {
    StageMoveOptions flags;
    flags.skipClientNotification = !options.notifyClient;
    flags.skipNotifyTeam = !options.notifyTeam;
    flags.skipAutoScheduling = !options.autoSchedule;
    flags.skipReviewRequest = !options.requestReview;
    flags.skipUpdateField = !options.updateField;
    flags.skipSendContract = !options.sendContract;
    flags.skipCreateTask = !options.createTask;
    flags.skipRequestDeposit = !options.requestDeposit;
    if (options.activityOverrides) flags.activityOverrides = options.activityOverrides->get();
    if (options.recipientOverrides) flags.recipientOverrides = options.recipientOverrides->get();
    if (options.additionalActions) flags.additionalActions = options.additionalActions->get();
    return flags;
}

}  // namespace hm
