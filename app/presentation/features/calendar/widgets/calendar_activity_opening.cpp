#include "presentation/features/calendar/widgets/calendar_activity_opening.h"

#include <QCursor>
#include <QMenu>
#include <QPointer>

#include "core/config/api_constants.h"
#include "data/json/json.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/activity_actions.h"
#include "presentation/features/calendar/widgets/activity_card.h"
#include "presentation/features/calendar/widgets/activity_hover_popover.h"
#include "presentation/features/calendar/widgets/activity_quick_view_sheet.h"
#include "presentation/features/calendar/widgets/calendar_reschedule_flow.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/activity_colors_state.h"

namespace hm {
namespace {

QCoro::Task<> sendCalendarDuration(QPointer<QWidget> view, state::ProviderContainer& container, QString id,
                                   int minutes) {
    Json fields = Json::object();
    fields["duration_minutes"] = minutes;
    auto update = updateActivity(container, id, std::move(fields));
    const UpdateActivityResult result = co_await std::move(update);
    if (!result.success() && view)
        SnackBarHelper::showError(view, uiText(&AppLocalizations::errorOccurred, "An error occurred"));
}

}  // namespace

void openCalendarActivity(QWidget*, const ScheduledActivity& activity) {
    navigateFromShell(QStringLiteral("/calendar/activity/") + ApiConstants::segment(activity.id), true);
}

void openCalendarQuickView(QWidget* context, state::ProviderContainer& container,
                           const ScheduledActivity& activity) {
    ActivityQuickViewSheet::show(context, container, activity);
}

void rescheduleCalendarActivity(QWidget* context, state::ProviderContainer& container,
                                const ScheduledActivity& activity, QDate day, QString time) {
    applyCalendarActivityReschedule(context, container, activity,
                                    CalendarRescheduleRequest{day, time, false});
}

void saveCalendarActivityDuration(QWidget* context, state::ProviderContainer& container,
                                  const ScheduledActivity& activity, int minutes) {
    sendCalendarDuration(QPointer<QWidget>(context), container, activity.id, minutes);
}

std::function<QWidget*(QWidget* parent)> calendarPopoverMaker(state::ProviderContainer& container,
                                                              const ScheduledActivity& activity) {
    return [&container, activity](QWidget* parent) -> QWidget* {
        return new ActivityHoverPopover(container, activity, parent);
    };
}

ActivityCard* makeCalendarCard(state::ProviderContainer& container, const ScheduledActivity& activity,
                               std::function<void()> onOpen, QWidget* parent) {
    const QString typeLabel = activity_look::scheduledActivityTypeLabel(container, activity);
    return new ActivityCard(
        activity, activity_look::scheduledActivityColor(container, activity),
        activityCardText(activity, typeLabel),
        ActivityCard::Hooks{std::move(onOpen), {}, {}, calendarPopoverMaker(container, activity)}, parent);
}

QString calendarLoadErrorTitle() {
    return uiTexts().locale().languageCode == QLatin1String("pt") ? QStringLiteral("Erro")
                                                                  : QStringLiteral("Error");
}

void showHiddenActivities(QWidget* context, QDate, const QList<ScheduledActivity>& hidden) {
    auto* menu = new QMenu(context);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const ScheduledActivity& activity : hidden) {
        QString label = activity.formattedTime().value_or(QString());
        if (activity.project && activity.project->client)
            label += QStringLiteral("  ") + activity.project->client->name;
        else if (activity.project && activity.project->title)
            label += QStringLiteral("  ") + *activity.project->title;
        QAction* action = menu->addAction(label.trimmed().isEmpty() ? activity.id : label.trimmed());
        QObject::connect(action, &QAction::triggered, menu,
                         [context, activity] { openCalendarActivity(context, activity); });
    }
    menu->popup(QCursor::pos());
}

}  // namespace hm
