#pragma once

#include <QList>

#include "core/state/future_provider.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// The signed-in user's time-off balance and the requests the backend shows them.
struct TimeOffData {
    JsonValue balance;
    QList<JsonValue> rows;
};

// Loads the requests, then the balance; either failing fails the load. Dropped when no view watches it.
extern const state::FutureProvider<TimeOffData> timeOffProvider;

namespace time_off_text {
// Hours as the time-off cards write them: none is 0, whole numbers without decimals, others with one.
QString hours(const Json* value);
// "Mar 5" or "Mar 5 – Mar 9"; a date that does not read is shown as it came.
QString range(const Json* start, const Json* end, const QString& localeTag);
}  // namespace time_off_text

}  // namespace hm
