#include "data/models/scheduling/job_schedule.h"

#include "data/json/json_reader.h"

namespace hm {

std::optional<QString> JobSchedule::undoId() const {
    return JsonReader(raw).optId("undo_id");
}

double JobScheduleTask::days() const {
    return JsonReader(raw).real("duration_days");
}

}  // namespace hm
