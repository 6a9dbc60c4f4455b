#include "presentation/features/calendar/state/create_activity_warnings.h"

#include <QLocale>

#include "data/models/scheduling/calendar_settings.h"
#include "data/models/scheduling/work_schedule.h"
#include "data/models/team_member.h"
#include "l10n/app_localizations.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

// Minutes after midnight of "HH:mm"; none for any other text (such a rule is then not checked).
std::optional<int> slotMinutes(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2) return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts[0].toInt(&hourOk);
    const int minute = parts[1].toInt(&minuteOk);
    if (!hourOk || !minuteOk) return std::nullopt;
    return hour * 60 + minute;
}

const char* const kSlotWeekdayKeys[] = {"monday", "tuesday",  "wednesday", "thursday",
                                        "friday", "saturday", "sunday"};

void addParticipantDayOffWarnings(QStringList& list, const QList<TeamMember>& members,
                                  const QList<MemberDayOverride>& overrides,
                                  const PlannedActivitySlot& slot) {
    const AppLocalizations& t = uiTexts();
    for (qint64 participant : slot.participantIds) {
        const QString userId = QString::number(participant);
        const TeamMember* member = nullptr;
        for (const TeamMember& candidate : members)
            if (candidate.user && candidate.user->id == userId) {
                member = &candidate;
                break;
            }
        if (!member) continue;
        const MemberDayOverride* override = nullptr;
        for (const MemberDayOverride& candidate : overrides)
            if (candidate.teamMemberId == member->id &&
                QDate(candidate.date.year(), candidate.date.month(), candidate.date.day()) == slot.date) {
                override = &candidate;
                break;
            }
        if (!override) continue;
        const QString name = member->user ? member->user->name : QString();
        if (!override->enabled) {
            list.append(t.participantDayOff(name));
            continue;
        }
        if (!slot.time || !override->start || !override->end) continue;
        const std::optional<int> start = slotMinutes(*override->start);
        const std::optional<int> end = slotMinutes(*override->end);
        const int at = slot.time->hour() * 60 + slot.time->minute();
        if (start && end && (at < *start || at >= *end))
            list.append(t.participantOutsideWorkHours(name, *override->start, *override->end));
    }
}

}  // namespace

QStringList createActivityCalendarWarnings(const CalendarSettings& settings, const QList<TeamMember>& members,
                                           const QList<MemberDayOverride>& overrides,
                                           const PlannedActivitySlot& slot) {
    QStringList list;
    if (!slot.date.isValid()) return list;
    const AppLocalizations& t = uiTexts();
    addParticipantDayOffWarnings(list, members, overrides, slot);
    const QString dayKey = QString::fromLatin1(kSlotWeekdayKeys[slot.date.dayOfWeek() - 1]);
    const auto entry = settings.workHours.find(dayKey);
    const WorkHours* hours = entry == settings.workHours.end() ? nullptr : &entry->second;
    if (!hours || !hours->enabled) {
        // The process's own formatting locale names the day, as the rest of the rule texts do.
        list.append(t.dayNotWorkDay(QLocale().dayName(slot.date.dayOfWeek(), QLocale::LongFormat)));
        return list;
    }
    const QString dayText = slot.date.toString(Qt::ISODate);
    for (const Holiday& holiday : settings.holidays)
        if (holiday.date == dayText) {
            list.append(t.dateIsHoliday(holiday.name));
            return list;
        }
    if (!slot.time) return list;
    const int at = slot.time->hour() * 60 + slot.time->minute();
    const std::optional<int> start = slotMinutes(hours->start);
    const std::optional<int> end = slotMinutes(hours->end);
    if (start && end && (at < *start || at >= *end))
        list.append(t.timeOutsideWorkHours(hours->start, hours->end));
    if (hours->breakStart && hours->breakEnd) {
        const std::optional<int> breakStart = slotMinutes(*hours->breakStart);
        const std::optional<int> breakEnd = slotMinutes(*hours->breakEnd);
        if (breakStart && breakEnd && *breakStart <= at && at < *breakEnd)
            list.append(t.timeDuringLunchBreak(*hours->breakStart, *hours->breakEnd));
    }
    return list;
}

}  // namespace hm
