#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/models/scheduling/activity_checklist_item.h"
#include "data/models/scheduling/activity_internal_note.h"
#include "data/models/scheduling/week_schedule.h"

namespace hm {

// The week board of a date range (both days included); cancelled activities are left out when the company
// hides them. Kept until the board's own changes invalidate it.
extern const state::FutureProviderFamily<WeekScheduleData, std::pair<QDate, QDate>> weekScheduleProvider;
// An activity's internal notes, kept until a note action invalidates them.
extern const state::FutureProviderFamily<QList<ActivityInternalNote>, QString> activityInternalNotesProvider;
// The activity photos of a job, dropped with the last view that shows them.
extern const state::FutureProviderFamily<QList<ProjectActivityPhotoGroup>, QString>
    projectActivityPhotosProvider;

}  // namespace hm
