#include "data/models/notification_type.h"

#include <QHash>

namespace hm {

NotificationType notificationTypeFromBackend(const std::optional<QString>& typeText) {
    using T = NotificationType;
    static const QHash<QString, NotificationType> table = [] {
        const std::initializer_list<std::pair<T, std::initializer_list<const char*>>> rows = {
            {T::message, {"message", "new_message", "new_message_received", "message_received"}},
            {T::clientMessage, {"new_client_message", "client_channel_message"}},
            {T::mentionInChat, {"mention_in_project_chat", "mentionInChat"}},
            {T::mentionInTask, {"mention_in_task", "mentionInTask"}},
            {T::projectMessage, {"project_message", "projectMessage"}},
            {T::review, {"review", "new_review", "new_review_received", "review_received"}},
            {T::quoteAccepted, {"quote_accepted", "quoteAccepted", "quote_approved", "quoteApproved"}},
            {T::quoteFollowUp,
             {"quote_rejected", "quoteRejected", "quote_awaiting_approval", "quoteAwaitingApproval",
              "quote_follow_up", "quoteFollowUp"}},
            {T::quoteCreated, {"admin_new_quote", "quote_created"}},
            {T::quoteStatus, {"quote_status"}},
            {T::quoteSent, {"quote_sent"}},
            {T::projectCreated, {"admin_new_project", "project_created"}},
            {T::projectStageChanged, {"project_stage_changed", "projectStageChanged", "project_assigned"}},
            {T::deadlineReminder, {"deadline_reminder", "deadlineReminder"}},
            {T::activityReminder,
             {"activity_reminder", "activityReminder", "activity_overdue", "activityOverdue"}},
            {T::activityAssigned, {"activity_assigned", "activityAssigned"}},
            {T::companyApproved, {"company_approved", "companyApproved"}},
            {T::companyPending,
             {"company_pending", "companyPending", "company_pending_approval", "admin_company_pending"}},
            {T::companyRejected, {"company_rejected", "companyRejected"}},
            {T::googleReviewRequest, {"google_review_request", "googleReviewRequest"}},
            {T::timeClockCheckedIn, {"time_clock_checked_in", "timeClockCheckedIn", "clock_in"}},
            {T::timeClockCheckedOut, {"time_clock_checked_out", "timeClockCheckedOut", "clock_out"}},
            {T::timeClockBreakStarted,
             {"time_clock_break_started", "timeClockBreakStarted", "break_started"}},
            {T::timeClockBreakEnded, {"time_clock_break_ended", "timeClockBreakEnded", "break_ended"}},
            {T::timeClockReviewRequested,
             {"time_clock_review", "time_clock_review_requested", "timeClockReviewRequested",
              "time_entry_review_requested"}},
            {T::timeClockReviewResolved,
             {"time_clock_review_resolved", "timeClockReviewResolved", "time_entry_review_resolved"}},
            {T::timeClockReminder, {"timeclock_reminder", "time_clock", "timeClockReminder"}},
            {T::timeEntryApproved, {"time_entry_approved", "timeEntryApproved"}},
        };
        QHash<QString, NotificationType> map;
        for (const auto& [type, names] : rows)
            for (const char* name : names) map.insert(QString::fromLatin1(name), type);
        return map;
    }();
    if (!typeText) return T::system;
    return table.value(*typeText, T::system);
}

QString NotificationTypeExtension::getActionLabel(NotificationType type, const QString& languageCode) {
    const bool pt = languageCode.startsWith(u"pt");
    const bool es = !pt && languageCode.startsWith(u"es");
    auto pick = [&](const char* en, const char* ptText, const char* esText) {
        return QString::fromUtf8(pt ? ptText : es ? esText : en);
    };
    using T = NotificationType;
    switch (type) {
        case T::message:
            return pick("Reply", "Responder", "Responder");
        case T::quoteFollowUp:
        case T::quoteStatus:
            return pick("View quote", "Ver orçamento", "Ver presupuesto");
        case T::deadlineReminder:
            return pick("Check deadline", "Verificar prazo", "Verificar plazo");
        case T::activityReminder:
        case T::activityAssigned:
            return pick("View activity", "Ver atividade", "Ver actividad");
        case T::companyPending:
            return pick("Awaiting approval", "Aguardando aprovação", "Esperando aprobación");
        case T::mentionInChat:
        case T::projectMessage:
        case T::clientMessage:
            return pick("View message", "Ver mensagem", "Ver mensaje");
        case T::mentionInTask:
            return pick("View task", "Ver tarefa", "Ver tarea");
        case T::timeClockReviewRequested:
            return pick("Review entry", "Revisar ponto", "Revisar registro");
        case T::timeClockReminder:
            return pick("Clock in", "Registrar ponto", "Registrar hora");
        case T::googleReviewRequest:
            return pick("Leave review", "Deixar avaliação", "Dejar reseña");
        default:
            return {};
    }
}

}  // namespace hm
