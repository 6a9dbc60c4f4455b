#pragma once

#include <QString>

#include "data/json/enum_table.h"

namespace hm {

// The kinds of in-app notification; each value's name is also its written form.
enum class NotificationType {
    message,
    review,
    system,
    quoteAccepted,
    quoteFollowUp,
    quoteCreated,
    quoteSent,
    quoteStatus,
    projectCreated,
    projectStageChanged,
    deadlineReminder,
    activityReminder,
    activityAssigned,
    companyApproved,
    companyPending,
    companyRejected,
    mentionInChat,
    mentionInTask,
    projectMessage,
    clientMessage,
    timeClockCheckedIn,
    timeClockCheckedOut,
    timeClockBreakStarted,
    timeClockBreakEnded,
    timeClockReviewRequested,
    timeClockReviewResolved,
    timeClockReminder,
    timeEntryApproved,
    googleReviewRequest,
};

#define HM_NOTIFICATION_TYPE(name)           \
    EnumEntry<NotificationType> {            \
        NotificationType::name, #name, #name \
    }
template <>
struct EnumTraits<NotificationType> {
    static constexpr std::string_view typeName = "NotificationType";
    static constexpr std::array entries{
        HM_NOTIFICATION_TYPE(message),
        HM_NOTIFICATION_TYPE(review),
        HM_NOTIFICATION_TYPE(system),
        HM_NOTIFICATION_TYPE(quoteAccepted),
        HM_NOTIFICATION_TYPE(quoteFollowUp),
        HM_NOTIFICATION_TYPE(quoteCreated),
        HM_NOTIFICATION_TYPE(quoteSent),
        HM_NOTIFICATION_TYPE(quoteStatus),
        HM_NOTIFICATION_TYPE(projectCreated),
        HM_NOTIFICATION_TYPE(projectStageChanged),
        HM_NOTIFICATION_TYPE(deadlineReminder),
        HM_NOTIFICATION_TYPE(activityReminder),
        HM_NOTIFICATION_TYPE(activityAssigned),
        HM_NOTIFICATION_TYPE(companyApproved),
        HM_NOTIFICATION_TYPE(companyPending),
        HM_NOTIFICATION_TYPE(companyRejected),
        HM_NOTIFICATION_TYPE(mentionInChat),
        HM_NOTIFICATION_TYPE(mentionInTask),
        HM_NOTIFICATION_TYPE(projectMessage),
        HM_NOTIFICATION_TYPE(clientMessage),
        HM_NOTIFICATION_TYPE(timeClockCheckedIn),
        HM_NOTIFICATION_TYPE(timeClockCheckedOut),
        HM_NOTIFICATION_TYPE(timeClockBreakStarted),
        HM_NOTIFICATION_TYPE(timeClockBreakEnded),
        HM_NOTIFICATION_TYPE(timeClockReviewRequested),
        HM_NOTIFICATION_TYPE(timeClockReviewResolved),
        HM_NOTIFICATION_TYPE(timeClockReminder),
        HM_NOTIFICATION_TYPE(timeEntryApproved),
        HM_NOTIFICATION_TYPE(googleReviewRequest),
    };
};
#undef HM_NOTIFICATION_TYPE

// The many type strings the backend has used over time for each kind. Exact and case-sensitive; an
// absent or unknown string is a system notification.
NotificationType notificationTypeFromBackend(const std::optional<QString>& typeText);

class NotificationTypeExtension {
public:
    // The label of a notification tile's action button in the user's language ("pt..." Portuguese,
    // "es..." Spanish, else English); the empty text for kinds without an action.
    static QString getActionLabel(NotificationType type, const QString& languageCode);
};

}  // namespace hm
