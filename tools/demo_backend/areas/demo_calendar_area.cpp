// The calendar: the week board, the activity actions (moves answer a schedule warning on weekends and outside
// working hours until the user insists), the company's own activity types, the crew's days off and the ledger
// entries that fall due.
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

#include "demo_areas.h"
#include "demo_collections.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

QJsonArray datedFromToday(const QJsonArray& seeded, const char* dateKey, bool dateOnly) {
    QJsonArray out;
    for (const QJsonValue& value : seeded) {
        QJsonObject record = value.toObject();
        const QString day =
            QDate::currentDate().addDays(record.take("day_offset").toInt()).toString(Qt::ISODate);
        record.insert(dateKey, dateOnly ? day : day + "T00:00:00.000000Z");
        out.append(record);
    }
    return out;
}

QJsonArray withinDays(const QJsonArray& records, const char* dateKey, const QString& from,
                      const QString& to) {
    QJsonArray out;
    for (const QJsonValue& value : records) {
        const QString day = value.toObject().value(dateKey).toString().left(10);
        if ((from.isEmpty() || day >= from) && (to.isEmpty() || day <= to)) out.append(value);
    }
    return out;
}

// The week board: per crew member their activities by day, and the unassigned ones.
QJsonObject weekBoard(const DemoCollections& collections, const QString& start, const QString& end) {
    QJsonArray days;
    const QDate first = QDate::fromString(start, Qt::ISODate);
    const QDate last = QDate::fromString(end, Qt::ISODate);
    for (QDate day = first; day.isValid() && day <= last; day = day.addDays(1))
        days.append(day.toString(Qt::ISODate));
    QMap<QString, QJsonObject> members;
    QJsonObject unassigned;
    for (const QJsonValue& value : collections.records("activities")) {
        const QJsonObject activity = value.toObject();
        const QString day = activity.value("scheduled_date").toString().left(10);
        if (day < start || day > end) continue;
        const QJsonObject user = activity.value("assigned_user").toObject();
        if (user.isEmpty()) {
            QJsonArray list = unassigned.value(day).toArray();
            list.append(activity);
            unassigned.insert(day, list);
            continue;
        }
        const QString id = user.value("id").toString();
        QJsonObject member = members.value(
            id, QJsonObject{
                    {"user_id", id.toInt()}, {"name", user.value("name")}, {"activities", QJsonObject()}});
        QJsonObject byDay = member.value("activities").toObject();
        QJsonArray list = byDay.value(day).toArray();
        list.append(activity);
        byDay.insert(day, list);
        member.insert("activities", byDay);
        members.insert(id, member);
    }
    QJsonArray memberList;
    for (const QJsonObject& member : members) memberList.append(member);
    return QJsonObject{{"days", days},
                       {"members", memberList},
                       {"unassigned", unassigned},
                       {"start_date", start},
                       {"end_date", end}};
}

// A move to a weekend or outside 07:00-18:00 is refused with a warning the user may override.
QStringList scheduleWarnings(const QJsonObject& texts, const QJsonObject& move) {
    QStringList warnings;
    const QDate day = QDate::fromString(move.value("scheduled_date").toString().left(10), Qt::ISODate);
    if (day.isValid() && day.dayOfWeek() >= 6) warnings << texts.value("weekend").toString();
    const QString time = move.value("scheduled_time").toString();
    if (!time.isEmpty() && (time < "07:00" || time > "18:00")) warnings << texts.value("hours").toString();
    return warnings;
}

test::RecordedRequest withBody(const test::RecordedRequest& request, const QJsonObject& body);

// The preferences answer carries "success" beside "data", as the app reads it.
test::Answer weekPrefsAnswer(const QJsonObject& prefs) {
    return test::Answer::json(QJsonObject{{"success", true}, {"data", prefs}});
}

// A new activity and its linked ones, created together. Weekend or out-of-hours days answer a schedule
// warning until the user insists; a linked activity dated before the main one is a field error of its own.
test::Answer createActivities(DemoCollections& collections, const QJsonObject& warningTexts,
                              const test::RecordedRequest& request, const QJsonObject& user) {
    QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QJsonArray linked = body.take("linked_activities").toArray();
    const bool force = body.take("force_schedule").toBool();
    const QString mainDay = body.value("scheduled_date").toString();
    QJsonObject fieldErrors;
    QStringList warnings = scheduleWarnings(warningTexts, body);
    for (qsizetype i = 0; i < linked.size(); ++i) {
        const QJsonObject item = linked[i].toObject();
        if (!mainDay.isEmpty() && item.value("scheduled_date").toString() < mainDay)
            fieldErrors.insert(
                QStringLiteral("linked_activities.%1.scheduled_date").arg(i),
                QJsonArray{QStringLiteral("A linked activity cannot come before the main one.")});
        for (const QString& warning : scheduleWarnings(warningTexts, item))
            if (!warnings.contains(warning)) warnings << warning;
    }
    if (!fieldErrors.isEmpty())
        return test::Answer::json(
            QJsonObject{{"message", "The given data was invalid."}, {"errors", fieldErrors}}, 422);
    if (!warnings.isEmpty() && !force)
        return test::Answer::json(
            QJsonObject{{"calendar_warning", true},
                        {"message", warnings.first()},
                        {"errors", QJsonObject{{"schedule", QJsonArray::fromStringList(warnings)}}}},
            422);
    const QString companyId = user.value("company_id").toString();
    auto stored = [](QJsonObject record) {
        const QString day = record.value("scheduled_date").toString();
        if (!day.isEmpty()) record.insert("scheduled_date", day.left(10) + "T00:00:00.000000Z");
        return record;
    };
    const test::Answer created =
        collections.create(QStringLiteral("activities"), withBody(request, stored(body)), companyId);
    const QJsonObject main = QJsonDocument::fromJson(created.body).object().value("data").toObject();
    for (const QJsonValue& value : linked) {
        QJsonObject item = value.toObject();
        item.insert("linked_activity_id", main.value("id"));
        for (const char* key : {"project_id", "client_id", "address"})
            if (body.contains(key)) item.insert(key, body.value(key));
        if (!item.contains("status")) item.insert("status", "scheduled");
        collections.create(QStringLiteral("activities"), withBody(request, stored(item)), companyId);
    }
    return created;
}

// The demo user's Google calendar: one connected account with two calendars and a few events around today;
// events synced from an activity name it in "activity_id" and are folded into that activity.
void addGoogleCalendarRoutes(DemoRoutes& routes, const QJsonObject& seed) {
    const QJsonObject account = seed.value("account").toObject();
    routes.get("/google-calendar/status", [account](const auto&, const auto&) {
        return dataAnswer(QJsonObject{{"connected", true}, {"accounts", QJsonArray{account}}});
    });
    const QJsonObject calendars = seed.value("calendars").toObject();
    routes.get("/google-calendar/calendars", [calendars](const auto&, const auto&) {
        return dataAnswer(QJsonObject{{"accounts", QJsonArray{calendars}}});
    });
    routes.put("/google-calendar/calendars", [](const auto&, const auto&) {
        return dataAnswer(QJsonObject{{"success", true}});
    });
    routes.get("/google-calendar/auth-url", [](const auto&, const auto&) {
        return dataAnswer(
            QJsonObject{{"url", "https://accounts.google.example/o/oauth2/auth?client=hollowmere-demo"}});
    });
    routes.on("DELETE", "/google-calendar/disconnect", [](const auto&, const auto&) {
        return dataAnswer(QJsonObject{{"success", true}});
    });
    QJsonArray events;
    for (const QJsonValue& value : seed.value("events").toArray()) {
        QJsonObject event = value.toObject();
        const QString day =
            QDate::currentDate().addDays(event.take("day_offset").toInt()).toString(Qt::ISODate);
        const QString start = event.take("start").toString();
        const QString end = event.take("end").toString();
        event.insert("start", start.isEmpty() ? day : day + "T" + start + ":00");
        event.insert("end", end.isEmpty() ? day : day + "T" + end + ":00");
        events.append(event);
    }
    routes.get("/google-calendar/events", [events](const auto& request, const auto&) {
        return dataAnswer(QJsonObject{{"events", withinDays(events, "start", request.queryValue("start_date"),
                                                            request.queryValue("end_date"))}});
    });
}

test::RecordedRequest withBody(const test::RecordedRequest& request, const QJsonObject& body) {
    test::RecordedRequest changed = request;
    changed.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    changed.headers = {{"Content-Type", "application/json"}};
    return changed;
}

}  // namespace

void addCalendarArea(DemoRoutes& routes) {
    DemoCollections& collections = routes.collections();
    const QJsonObject seed = routes.document(QStringLiteral("calendar"));
    const QJsonArray types = seed.value("company_activity_types").toArray();
    routes.get("/company-activity-types", [types](const auto&, const auto&) { return dataAnswer(types); });
    const QJsonArray overrides = datedFromToday(seed.value("day_overrides").toArray(), "date", true);
    routes.get("/companies/:company/team/day-overrides", [overrides](const auto& request, const auto&) {
        return dataAnswer(
            withinDays(overrides, "date", request.queryValue("start_date"), request.queryValue("end_date")));
    });
    const QJsonArray ledger =
        datedFromToday(seed.value("financial_transactions").toArray(), "due_date", true);
    routes.get("/financial/transactions", [ledger](const auto& request, const auto&) {
        return dataAnswer(
            withinDays(ledger, "due_date", request.queryValue("due_from"), request.queryValue("due_to")));
    });
    routes.get("/activities/schedule", [&collections](const auto& request, const auto&) {
        return dataAnswer(
            weekBoard(collections, request.queryValue("start_date"), request.queryValue("end_date")));
    });
    const QJsonObject warningTexts = seed.value("schedule_warning").toObject();
    routes.post("/activities", [&collections, warningTexts](const auto& request, const auto& user) {
        return createActivities(collections, warningTexts, request, user);
    });
    routes.post("/activities/:id/reschedule", [&collections, warningTexts](const auto& request, const auto&) {
        const QJsonObject move = QJsonDocument::fromJson(request.body).object();
        const QStringList warnings = scheduleWarnings(warningTexts, move);
        if (!warnings.isEmpty() && !move.value("force_schedule").toBool()) {
            return test::Answer::json(
                QJsonObject{{"calendar_warning", true},
                            {"message", warnings.first()},
                            {"errors", QJsonObject{{"schedule", QJsonArray::fromStringList(warnings)}}}},
                422);
        }
        QJsonObject change{{"scheduled_date", move.value("scheduled_date").toString() + "T00:00:00.000000Z"}};
        if (move.contains("scheduled_time")) change.insert("scheduled_time", move.value("scheduled_time"));
        return collections.update(QStringLiteral("activities"), request.params.value("id"),
                                  withBody(request, change));
    });
    const QList<QPair<QString, QString>> statusActions = {
        {"start", "in_progress"}, {"undo-start", "scheduled"}, {"complete", "completed"},
        {"reopen", "scheduled"},  {"confirm", "confirmed"},    {"unconfirm", "scheduled"},
        {"cancel", "cancelled"},
    };
    for (const auto& [action, status] : statusActions) {
        routes.post("/activities/:id/" + action, [&collections, status](const auto& request, const auto&) {
            return collections.update(QStringLiteral("activities"), request.params.value("id"),
                                      withBody(request, QJsonObject{{"status", status}}));
        });
    }
    routes.get("/activities/:id/photos", [](const auto&, const auto&) { return dataAnswer(QJsonObject()); });
    routes.get("/activities/:id/checklist", [](const auto&, const auto&) {
        return dataAnswer(QJsonObject{{"items", QJsonObject()}});
    });
    routes.get("/activities/:id/internal-notes",
               [](const auto&, const auto&) { return dataAnswer(QJsonArray()); });
    // No job chains in the demo: a move never carries followers along.
    routes.post("/activities/:id/reschedule-cascade", [](const auto&, const auto&) {
        return dataAnswer(QJsonObject{{"changes", QJsonArray()}, {"skipped", QJsonArray()}});
    });
    // The user's week board view, kept for the session.
    auto weekPrefs = std::make_shared<QJsonObject>(seed.value("week_schedule_preferences").toObject());
    routes.get("/me/preferences/week-schedule",
               [weekPrefs](const auto&, const auto&) { return weekPrefsAnswer(*weekPrefs); });
    routes.put("/me/preferences/week-schedule", [weekPrefs](const auto& request, const auto&) {
        const QJsonObject sent = QJsonDocument::fromJson(request.body).object();
        for (const char* key : {"hidden_user_ids", "view_mode", "presets"})
            if (sent.contains(key)) weekPrefs->insert(key, sent.value(key));
        return weekPrefsAnswer(*weekPrefs);
    });
    addGoogleCalendarRoutes(routes, seed.value("google_calendar").toObject());
}

}  // namespace hm::demo
