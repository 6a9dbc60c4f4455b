#include "presentation/features/calendar/layout/day_schedule.h"

#include <QHash>
#include <algorithm>

#include "core/time/calendar_day.h"
#include "core/utils/person_colors.h"
#include "data/models/scheduling/work_schedule.h"
#include "data/models/team_member.h"
#include "presentation/features/calendar/layout/time_grid_geometry.h"

namespace hm::day_schedule {

QList<ScheduledActivity> ofTypes(const QList<ScheduledActivity>& activities, const QSet<QString>& typeKeys) {
    if (typeKeys.isEmpty()) return activities;
    QList<ScheduledActivity> kept;
    for (const ScheduledActivity& activity : activities)
        if (typeKeys.contains(activity.typeKeyOrName())) kept.append(activity);
    return kept;
}

QList<ScheduledActivity> sortedByTime(QList<ScheduledActivity> activities) {
    std::stable_sort(activities.begin(), activities.end(),
                     [](const ScheduledActivity& a, const ScheduledActivity& b) {
                         if (!a.scheduledTime) return false;
                         if (!b.scheduledTime) return true;
                         return *a.scheduledTime < *b.scheduledTime;
                     });
    return activities;
}

QSet<qint64> activityPeople(const ScheduledActivity& activity) {
    QSet<qint64> people;
    if (activity.assignedTo) people.insert(*activity.assignedTo);
    for (const User& participant : activity.participants) {
        bool ok = false;
        const qint64 id = participant.id.toLongLong(&ok);
        if (ok) people.insert(id);
    }
    return people;
}

QSet<QString> detectConflicts(const QList<ScheduledActivity>& activities) {
    struct Span {
        int start;
        int end;
        QSet<qint64> people;
    };
    QList<std::optional<Span>> spans;
    for (const ScheduledActivity& activity : activities) {
        const std::optional<int> start = time_grid::parseTimeToMinutes(activity.scheduledTime);
        if (!start || !activity.durationMinutes) {
            spans.append(std::nullopt);
            continue;
        }
        spans.append(Span{*start, *start + int(*activity.durationMinutes), activityPeople(activity)});
    }
    QSet<QString> conflicts;
    for (qsizetype a = 0; a < spans.size(); ++a) {
        if (!spans[a] || spans[a]->people.isEmpty()) continue;
        for (qsizetype b = a + 1; b < spans.size(); ++b) {
            if (!spans[b] || spans[b]->people.isEmpty()) continue;
            const bool overlap = spans[a]->start < spans[b]->end && spans[b]->start < spans[a]->end;
            if (overlap && spans[a]->people.intersects(spans[b]->people)) {
                conflicts.insert(activities[a].id);
                conflicts.insert(activities[b].id);
            }
        }
    }
    return conflicts;
}

QStringList membersOffOnDate(const QList<TeamMember>& members, const QList<MemberDayOverride>& overrides,
                             const QDate& date) {
    QStringList names;
    for (const TeamMember& member : members) {
        const bool off = std::any_of(overrides.begin(), overrides.end(), [&](const MemberDayOverride& entry) {
            return entry.teamMemberId == member.id && calendar_day::civilDate(entry.date) == date &&
                   !entry.enabled;
        });
        if (off && member.user && !member.user->name.isEmpty()) names.append(member.user->name);
    }
    names.sort();
    return names;
}

RelativeDay relativeDay(const QDate& day, const QDate& today) {
    const qint64 offset = today.daysTo(day);
    if (offset == 0) return RelativeDay::today;
    if (offset == 1) return RelativeDay::tomorrow;
    if (offset == -1) return RelativeDay::yesterday;
    return RelativeDay::none;
}

int boardMinutesOf(const ScheduledActivity& activity) {
    return time_grid::parseTimeToMinutes(activity.scheduledTime).value_or(1 << 20);
}

Board boardRows(const QList<ScheduledActivity>& activities, const QSet<QString>& chosenPeople) {
    Board board;
    QStringList order;
    QHash<QString, PersonRow> rows;
    for (const ScheduledActivity& activity : activities) {
        if (activity.status == ScheduledActivityStatus::cancelled) continue;
        std::vector<User> assignees = activity.assignees();
        if (!chosenPeople.isEmpty()) {
            std::vector<User> chosen;
            for (const User& person : assignees)
                if (chosenPeople.contains(person.id)) chosen.push_back(person);
            if (!chosen.empty()) assignees = std::move(chosen);
        }
        if (assignees.empty()) {
            board.unassigned.append(activity);
            continue;
        }
        for (const User& person : assignees) {
            if (!rows.contains(person.id)) order.append(person.id);
            PersonRow& row = rows[person.id];
            row.person = person;
            row.activities.append(activity);
        }
    }
    auto byTime = [](const ScheduledActivity& a, const ScheduledActivity& b) {
        return boardMinutesOf(a) < boardMinutesOf(b);
    };
    for (PersonRow& row : rows) std::stable_sort(row.activities.begin(), row.activities.end(), byTime);
    std::stable_sort(board.unassigned.begin(), board.unassigned.end(), byTime);
    std::stable_sort(order.begin(), order.end(), [&](const QString& a, const QString& b) {
        const int first = boardMinutesOf(rows[a].activities.first());
        const int second = boardMinutesOf(rows[b].activities.first());
        if (first != second) return first < second;
        return rows[a].person.name < rows[b].person.name;
    });
    const QHash<QString, quint32> colors = personColors(order);
    for (const QString& id : order) {
        PersonRow row = rows[id];
        row.color = colors.value(id, 0xFF2196F3);
        board.people.append(row);
    }
    return board;
}

}  // namespace hm::day_schedule
