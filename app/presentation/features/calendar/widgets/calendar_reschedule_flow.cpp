#include "presentation/features/calendar/widgets/calendar_reschedule_flow.h"

#include <QPointer>

#include "core/state/provider_container.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "data/state/crm/project_lookups.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/activity_actions.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/reschedule_prompts.h"
#include "presentation/features/calendar/widgets/schedule_warning_dialog.h"

namespace hm {

QCoro::Task<> applyCalendarActivityReschedule(QWidget* context, state::ProviderContainer& container,
                                              ScheduledActivity activity, CalendarRescheduleRequest request) {
    using L = AppLocalizations;
    const QPointer<QWidget> view(context);
    auto cascade =
        maybeOfferCascade(activity, request.clearTime, context, request.newDate, request.newTime, container);
    const bool handled = co_await std::move(cascade);
    if (handled) {
        if (view) invalidateFamily(container, calendarDataProvider);
        co_return;
    }
    if (!view) co_return;
    auto asked = askRescheduleReasonIfRequired(view, container);
    const std::optional<QString> answer = co_await std::move(asked);
    if (!answer) co_return;
    const QString reason = *answer;
    bool force = false;
    while (true) {
        auto move = rescheduleActivity(container, activity.id, reason, request.newDate, request.newTime,
                                       RescheduleOptions{request.clearTime, force});
        const UpdateActivityResult result = co_await std::move(move);
        invalidateFamily(container, calendarDataProvider);
        if (!view) co_return;
        if (result.success()) {
            SnackBarHelper::showSuccess(view, uiText(&L::activityRescheduled, "Activity rescheduled!"));
            co_return;
        }
        if (!result.isCalendarWarning()) {
            SnackBarHelper::showError(
                view, result.errorMessage().value_or(uiText(&L::errorRescheduling, "Error rescheduling")));
            co_return;
        }
        auto question = ScheduleWarningDialog::show(view, result.warnings());
        const bool anyway = co_await std::move(question);
        if (!anyway || !view) co_return;
        force = true;
    }
}

}  // namespace hm
