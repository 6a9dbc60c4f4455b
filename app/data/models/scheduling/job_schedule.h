#pragma once

#include <QString>
#include <optional>

#include "data/models/map_record.h"

namespace hm {

// The schedule of one job as the backend answers it (tasks, revision, calendar, option lists ...); the
// scheduling screens read its keys through accessors of their own.
class JobSchedule : public MapRecord {
public:
    using MapRecord::MapRecord;

    // The operation a schedule change answered with, which "undo" can revert.
    std::optional<QString> undoId() const;
};

// One element of a schedule's "tasks".
class JobScheduleTask : public MapRecord {
public:
    using MapRecord::MapRecord;

    // "duration_days" as a real; a missing or non-numeric value fails rather than reading 0.
    double days() const;
};

}  // namespace hm
