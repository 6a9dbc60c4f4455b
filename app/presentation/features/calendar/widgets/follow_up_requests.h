#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

struct ScheduledActivity;

// What the completion dialog's follow-up form holds when it is confirmed.
struct FollowUpForm {
    QString title;
    QString problem;
    QStringList assigneeIds;  // user ids, in the order they were chosen
    std::optional<QDate> dueDate;
    QString priority = QStringLiteral("medium");
};

// The next work day after the date: the following calendar day, moved past Saturday and Sunday. Only
// weekends are skipped; work hours and holidays are not consulted.
QDate nextWorkdayAfter(const QDate& date);
// The day of the paperwork step: the calendar day before the return visit, but never before today.
QDate paperworkDateFor(const QDate& returnVisit, const QDate& today);

// POST "/tasks": the follow-up task of an activity, keys in the order the backend documents.
Json followUpTaskBody(const ScheduledActivity& activity, const FollowUpForm& form);
// POST "/activities": the return visit ("repair") on the given day.
Json returnVisitBody(const QString& projectId, const QDate& date, const QString& notes,
                     const QStringList& assigneeIds);
// POST "/activities": the paperwork release step that goes with a return visit.
Json paperworkReleaseBody(const QString& projectId, const QDate& date, const QString& taskTitle,
                          const QString& notes);

}  // namespace hm
