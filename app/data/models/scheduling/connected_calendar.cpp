#include "data/models/scheduling/connected_calendar.h"

#include "core/time/date_time.h"
#include "data/json/json_reader.h"

namespace hm {
namespace {

QString two(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

std::optional<DateTime> parsed(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return DateTime::parseIso8601(*text);
}

std::optional<QString> hourMinute(bool allDay, const std::optional<QString>& text) {
    if (allDay) return std::nullopt;
    const auto value = parsed(text);
    if (!value) return std::nullopt;
    return two(value->hour()) + QLatin1Char(':') + two(value->minute());
}

}  // namespace

GoogleCalendarAccount GoogleCalendarAccount::fromJson(const Json& json) {
    const JsonReader r(json);
    GoogleCalendarAccount a;
    a.id = r.textOr("id", {});
    a.email = r.textOr("email", {});
    a.syncToGoogle = r.flag("sync_to_google", false);
    a.syncCalendarId = r.optText("sync_calendar_id");
    a.syncScope = r.textOr("sync_scope", a.syncScope);
    a.eventVisibility = r.textOr("event_visibility", a.eventVisibility);
    a.visibleToTeam = r.flag("visible_to_team", true);
    a.visibleToUserIds = r.optTruncIntList("visible_to_user_ids");
    return a;
}

GoogleCalendar GoogleCalendar::fromJson(const Json& json) {
    const JsonReader r(json);
    GoogleCalendar c;
    c.id = r.textOr("id", {});
    c.summary = r.textOr("summary", {});
    c.description = r.textOr("description", {});
    c.backgroundColor = r.textOr("backgroundColor", c.backgroundColor);
    c.primary = r.flag("primary", false);
    return c;
}

GoogleCalendarAccountCalendars GoogleCalendarAccountCalendars::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.textOr("account_id", {}), r.listOf<GoogleCalendar>("calendars"), r.textList("selected")};
}

GoogleCalendarEvent GoogleCalendarEvent::fromJson(const Json& json) {
    const JsonReader r(json);
    GoogleCalendarEvent e;
    e.id = r.textOr("id", {});
    e.title = r.textOr("title", e.title);
    e.description = r.optText("description");
    e.location = r.optText("location");
    e.start = r.optText("start");
    e.end = r.optText("end");
    e.allDay = r.flag("all_day", false);
    e.htmlLink = r.optText("html_link");
    return e;
}

std::optional<QString> GoogleCalendarEvent::startDate() const {
    const auto value = parsed(start);
    if (!value) return std::nullopt;
    if (allDay) return start;
    return QString::number(value->year()).rightJustified(4, QLatin1Char('0')) + QLatin1Char('-') +
           two(value->month()) + QLatin1Char('-') + two(value->day());
}

std::optional<QString> GoogleCalendarEvent::startTime() const {
    return hourMinute(allDay, start);
}

std::optional<QString> GoogleCalendarEvent::endTime() const {
    return hourMinute(allDay, end);
}

std::optional<qint64> GoogleCalendarEvent::durationMinutes() const {
    if (allDay) return std::nullopt;
    const auto from = parsed(start);
    const auto to = parsed(end);
    if (!from || !to) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::minutes>(*to - *from).count();
}

MicrosoftCalendarAccount MicrosoftCalendarAccount::fromJson(const Json& json) {
    const JsonReader r(json);
    MicrosoftCalendarAccount a;
    a.id = r.idOr("id", {});
    a.email = r.textOr("email", {});
    a.syncToMicrosoft = r.flag("sync_to_microsoft", false);
    a.syncCalendarId = r.optText("sync_calendar_id");
    a.syncScope = r.textOr("sync_scope", a.syncScope);
    return a;
}

MicrosoftCalendar MicrosoftCalendar::fromJson(const Json& json) {
    const JsonReader r(json);
    MicrosoftCalendar c;
    c.id = r.textOr("id", {});
    c.name = r.textOr("name", {});
    c.color = r.optText("color");
    c.primary = r.flag("primary", false);
    c.canEdit = r.flag("can_edit", false);
    return c;
}

MicrosoftCalendarAccountCalendars MicrosoftCalendarAccountCalendars::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.idOr("account_id", {}), r.listOf<MicrosoftCalendar>("calendars"), r.textList("selected")};
}

}  // namespace hm
