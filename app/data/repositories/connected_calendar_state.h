#pragma once

#include <QDebug>
#include <QHash>
#include <QString>
#include <vector>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/repositories/connected_calendar_repositories.h"

namespace hm {

// The dates of one events request, formatted by the caller for the API.
struct GoogleCalendarEventRange {
    QString startDate;
    QString endDate;
    bool operator==(const GoogleCalendarEventRange&) const = default;
};

inline size_t qHash(const GoogleCalendarEventRange& range, size_t seed = 0) {
    return qHashMulti(seed, range.startDate, range.endDate);
}

inline QDebug operator<<(QDebug debug, const GoogleCalendarEventRange& range) {
    return debug << range.startDate << ".." << range.endDate;
}

// The user's Google calendar connection for the current company, loaded when first watched and disposed
// when nobody watches it. A change of company rebuilds the repository and every holder below.
const state::FutureProvider<GoogleCalendarRepository::Status>& googleCalendarStatusProvider();
const state::FutureProvider<std::vector<GoogleCalendarAccountCalendars>>& googleCalendarsProvider();
// The events of a range once the status is known: without a connection an empty list and no request; an
// error of the status is the error of every range.
using GoogleCalendarEventsFamily =
    state::FutureProviderFamily<std::vector<GoogleCalendarEvent>, GoogleCalendarEventRange>;
const GoogleCalendarEventsFamily& googleCalendarEventsProvider();

}  // namespace hm
