#pragma once

#include <QDateTime>
#include <vector>

#include "data/models/scheduling/calendar_settings.h"

namespace hm {

// The holidays whose message a document made at `now` carries: from 14 days before the holiday until the
// end of its last day (`activeUntil`, else three days after it). Holidays without a message or with dates
// that cannot be read are left out.
std::vector<Holiday> holidaysShowingAt(const std::vector<Holiday>& holidays, const QDateTime& now);

}  // namespace hm
