#pragma once

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>

#include "data/models/api_action_result.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// The user's Google calendar connection as the calendar screen changes it. None of these throws.
namespace google_calendar_actions {

// Asks the backend for the authorisation address of the current company and opens it in the outside
// browser. Only an http(s) address is ever opened; anything else fails the action.
QCoro::Task<ApiActionResult> connect(state::ProviderContainer& container);
// Disconnects every account of the user (their events stay in Google), then reloads the status and the
// shown events.
QCoro::Task<ApiActionResult> disconnect(state::ProviderContainer& container);
// Sends each account's chosen calendars, one account after the other, in the account's own calendar order,
// stopping at the first refusal. Once any account was saved the accounts and the events are read again, so a
// partly failed save still shows what was saved.
QCoro::Task<ApiActionResult> saveSelectedCalendars(state::ProviderContainer& container, QSet<QString> chosen);

}  // namespace google_calendar_actions
}  // namespace hm
