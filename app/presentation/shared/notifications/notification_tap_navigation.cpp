#include "presentation/shared/notifications/notification_tap_navigation.h"

#include "core/services/app_review_service.h"
#include "core/services/notification_navigation_handler.h"
#include "data/json/json.h"
#include "presentation/shared/notifications/message_notification_navigation.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {
namespace {

using T = NotificationType;

std::optional<QString> actionRoute(const AppNotification& notification) {
    if (!notification.data || !notification.data->isObject()) return std::nullopt;
    const Json& data = notification.data->get();
    const auto it = data.find("actionRoute");
    if (it == data.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

bool openProject(const AppNotification& notification) {
    if (!notification.projectId) return false;
    goFromShell(QStringLiteral("/projects/detail/") + *notification.projectId);
    return true;
}

}  // namespace

bool NotificationTapNavigation::navigateByType(const AppNotification& n) {
    switch (n.type) {
        case T::message:
            if (n.conversationId) {
                pushFromShell(QStringLiteral("/chat/") + *n.conversationId);
                return true;
            }
            if (NotificationNavigationHandler::appPathFromActionRoute(actionRoute(n)) ==
                QStringLiteral("/support-tickets")) {
                pushFromShell(QStringLiteral("/support-tickets?tab=chat"));
                return true;
            }
            return false;
        case T::quoteAccepted:
        case T::quoteFollowUp:
        case T::quoteCreated:
        case T::quoteSent:
        case T::quoteStatus:
            if (n.type == T::quoteAccepted) AppReviewService::quoteAcceptedOpened();
            if (n.quoteId) {
                goFromShell(QStringLiteral("/quotes/detail/") + *n.quoteId);
                return true;
            }
            return openProject(n);
        case T::projectCreated:
        case T::projectStageChanged:
        case T::deadlineReminder:
            return openProject(n);
        case T::activityReminder:
        case T::activityAssigned:
            if (n.activityId)
                goFromShell(QStringLiteral("/calendar/activity/") + *n.activityId);
            else if (!openProject(n))
                pushFromShell(QStringLiteral("/calendar"));
            return true;
        case T::companyApproved:
        case T::companyPending:
        case T::companyRejected:
            pushFromShell(QStringLiteral("/company/edit"));
            return true;
        case T::mentionInChat:
        case T::projectMessage:
        case T::clientMessage:
            if (!n.projectId && !n.conversationId) return false;
            MessageNotificationNavigation::navigateFromNotification(n);
            return true;
        case T::mentionInTask:
            pushFromShell(actionRoute(n).value_or(QStringLiteral("/tasks")));
            return true;
        case T::timeClockCheckedIn:
        case T::timeClockCheckedOut:
        case T::timeClockBreakStarted:
        case T::timeClockBreakEnded:
        case T::timeClockReminder:
            pushFromShell(QStringLiteral("/time-clock"));
            return true;
        case T::timeClockReviewRequested:
        case T::timeClockReviewResolved:
        case T::timeEntryApproved:
            pushFromShell(QStringLiteral("/time-clock-review"));
            return true;
        case T::system:
            return false;
        case T::review:
        case T::googleReviewRequest:
            break;
    }
    if (!n.companyId) return false;
    pushFromShell(QStringLiteral("/company/") + *n.companyId);
    return true;
}

void NotificationTapNavigation::handle(const AppNotification& notification, const MarkAsRead& markAsRead) {
    if (markAsRead) markAsRead(notification.id);
    if (navigateByType(notification)) return;
    if (const std::optional<QString> path =
            NotificationNavigationHandler::appPathFromActionRoute(actionRoute(notification)))
        pushFromShell(*path);
}

}  // namespace hm
