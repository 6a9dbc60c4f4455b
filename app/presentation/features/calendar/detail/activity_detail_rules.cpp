#include "presentation/features/calendar/detail/activity_detail_rules.h"

#include "core/utils/date_format_context.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/service_l10n.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

bool activityIsClosed(const ScheduledActivity& activity) {
    return activity.status == ScheduledActivityStatus::completed ||
           activity.status == ScheduledActivityStatus::cancelled;
}

}  // namespace

std::optional<ActivityBottomAction> activityBottomAction(const ScheduledActivity& activity) {
    if (activityIsClosed(activity)) return ActivityBottomAction::reopen;
    if (activity.status == ScheduledActivityStatus::inProgress) return ActivityBottomAction::complete;
    const bool booked = activity.status == ScheduledActivityStatus::scheduled ||
                        activity.status == ScheduledActivityStatus::confirmed;
    if (booked || activity.travelStartedAt) {
        // Before check-in the time tracking card drives the visit.
        if (activity.checkedInAt && !activity.checkedOutAt) return ActivityBottomAction::start;
        return std::nullopt;
    }
    return ActivityBottomAction::start;
}

QStringList activityMenuEntries(const ScheduledActivity& activity) {
    QStringList entries;
    if (!activityIsClosed(activity)) {
        entries << QStringLiteral("edit");
        if (activity.status != ScheduledActivityStatus::inProgress) entries << QStringLiteral("complete");
        if (activity.status == ScheduledActivityStatus::inProgress || activity.travelStartedAt)
            entries << QStringLiteral("undo_start");
        entries << QStringLiteral("reschedule") << QStringLiteral("divider") << QStringLiteral("cancel");
    }
    entries << QStringLiteral("link_project") << QStringLiteral("delete");
    return entries;
}

ActivityDetailLayout activityDetailLayout(int width, bool rowsLayout) {
    if (width < 900) return ActivityDetailLayout::narrow;
    if (rowsLayout) return ActivityDetailLayout::rows;
    return width >= 1200 ? ActivityDetailLayout::threeColumns : ActivityDetailLayout::twoColumns;
}

bool activityShowsTimeTracking(const ScheduledActivity& activity) {
    return activity.status == ScheduledActivityStatus::inProgress ||
           activity.status == ScheduledActivityStatus::scheduled ||
           activity.status == ScheduledActivityStatus::confirmed || activity.checkedInAt.has_value();
}

QString confirmationRequestMessage(const AppLocalizations& texts, const ConfirmationRequest& request) {
    QString message = texts.confirmRequestIntro(request.clientName, request.senderName, request.typeLabel);
    if (request.date) {
        QString when = DateFormatContext::fromLocale(texts.locale())
                           .formatFullDate(QDateTime(*request.date, QTime(12, 0)));
        if (!request.time.trimmed().isEmpty()) when += QStringLiteral(", ") + request.time.trimmed();
        message += u' ' + texts.confirmRequestScheduledFor(when);
    }
    if (!request.address.isEmpty()) message += u' ' + texts.confirmRequestAtAddress(request.address);
    return message + u' ' + texts.confirmRequestCallToAction();
}

QString travelSmsStatusText(const QString& status) {
    return ServiceL10n::svcSms(uiTexts(), status);
}

}  // namespace hm
