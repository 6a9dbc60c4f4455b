#include "presentation/features/reminders/reminder_look.h"

#include <QDateTime>
#include <QMap>

#include "core/utils/date_format_context.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/support/ui_text.h"

namespace hm::reminder_look {

QString typeLabel(ReminderType type) {
    const AppLocalizations& t = uiTexts();
    switch (type) {
        case ReminderType::deadlineApproaching:
            return t.reminderTypeDeadlineApproaching();
        case ReminderType::quoteExpiring:
            return t.reminderTypeQuoteExpiring();
        case ReminderType::followUp:
            return t.reminderTypeFollowUp();
        case ReminderType::overdue:
            return t.reminderTypeOverdue();
        case ReminderType::productionDeadline:
            return t.reminderTypeProduction();
        case ReminderType::designDeadline:
            return t.reminderTypeDesign();
        case ReminderType::installationReminder:
            return t.reminderTypeInstallation();
        case ReminderType::measurementReminder:
            return t.reminderTypeMeasurement();
    }
    return {};
}

QString statusLabel(ReminderStatus status) {
    const AppLocalizations& t = uiTexts();
    switch (status) {
        case ReminderStatus::pending:
            return t.pending();
        case ReminderStatus::sent:
            return t.poSent();
        case ReminderStatus::cancelled:
            return t.requisitionStatusCancelled();
        case ReminderStatus::failed:
            return t.reminderStatusFailed();
    }
    return {};
}

char16_t typeIcon(ReminderType type) {
    switch (type) {
        case ReminderType::deadlineApproaching:
            return Glyph::schedule;
        case ReminderType::quoteExpiring:
            return Glyph::requestQuote;
        case ReminderType::followUp:
            return Glyph::followTheSigns;
        case ReminderType::overdue:
            return Glyph::warning;
        case ReminderType::productionDeadline:
            return Glyph::precisionManufacturing;
        case ReminderType::designDeadline:
            return Glyph::architecture;
        case ReminderType::installationReminder:
            return Glyph::homeRepair;
        case ReminderType::measurementReminder:
            return Glyph::straighten;
    }
    return Glyph::schedule;
}

QColor typeColor(ReminderType type) {
    switch (type) {
        case ReminderType::deadlineApproaching:
            return QColor(0xFF8C5A00);
        case ReminderType::quoteExpiring:
            return QColor(0xFFFFC107);
        case ReminderType::followUp:
            return QColor(0xFF1E5DA3);
        case ReminderType::overdue:
            return QColor(0xFFBF2E28);
        case ReminderType::productionDeadline:
            return QColor(0xFF9C27B0);
        case ReminderType::designDeadline:
            return QColor(0xFF009688);
        case ReminderType::installationReminder:
            return QColor(0xFF2B7A48);
        case ReminderType::measurementReminder:
            return QColor(0xFF3F51B5);
    }
    return QColor(0xFF8C5A00);
}

QColor statusColor(ReminderStatus status) {
    switch (status) {
        case ReminderStatus::pending:
            return QColor(0xFF8C5A00);
        case ReminderStatus::sent:
            return QColor(0xFF2B7A48);
        case ReminderStatus::cancelled:
            return QColor(0xFF9E9E9E);
        case ReminderStatus::failed:
            return QColor(0xFFBF2E28);
    }
    return QColor(0xFF9E9E9E);
}

std::pair<QString, QColor> dateHeader(const QDate& day, const QDate& today) {
    const AppLocalizations& t = uiTexts();
    if (day == today) return {t.today(), QColor(0xFFFF9800)};
    if (day == today.addDays(1)) return {t.tomorrow(), QColor(0xFF2196F3)};
    if (day == today.addDays(-1)) return {t.yesterday(), QColor(0xFF9E9E9E)};
    const QString shortDate =
        date_text::withSkeleton(QDateTime(day, QTime(0, 0)), t.locale().tag(), QStringLiteral("yMd"));
    if (day < today)
        return {shortDate + QStringLiteral(" (") + t.overdue() + QLatin1Char(')'), QColor(0xFFF44336)};
    return {shortDate, QColor(0xFF616161)};
}

QDate dayOf(const DeadlineReminder& reminder) {
    // The backend sends the day as a date; its calendar day is taken as written, with no zone shift.
    return reminder.remindDate.toQDateTime().date();
}

QList<std::pair<QDate, QList<DeadlineReminder>>> groupByDay(const QList<DeadlineReminder>& reminders) {
    QMap<QDate, QList<DeadlineReminder>> days;
    for (const DeadlineReminder& reminder : reminders) days[dayOf(reminder)].append(reminder);
    QList<std::pair<QDate, QList<DeadlineReminder>>> groups;
    for (auto it = days.cbegin(); it != days.cend(); ++it) groups.append({it.key(), it.value()});
    return groups;
}

}  // namespace hm::reminder_look
