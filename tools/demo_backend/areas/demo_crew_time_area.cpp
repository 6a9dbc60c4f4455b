// The crew lead's and the office's time pages: the crew list with its punches, the weekly timesheets with
// their approval, the time policy and the company holidays. Everything changed here stays in memory for the
// run; the week's hours come from a fixed pattern per person, so every week has something to review.
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

#include "demo_areas.h"
#include "demo_collections.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

struct CrewTimeData {
    QJsonArray crew;
    QJsonArray people;
    QJsonObject policy;
    QJsonArray holidays;
    QJsonObject approvals;  // "week|user id" -> approver's name
    int nextHoliday = 1;
};

QJsonObject crewBody(const test::RecordedRequest& request) {
    return QJsonDocument::fromJson(request.body).object();
}

// Which status a crew punch starts from and which it leaves; an empty "from" means any status but working.
QString crewPunchResult(const QString& action, const QString& status) {
    const bool working = status == u"checked_in" || status == u"on_break";
    if (action == u"check-in") return working ? QString() : QStringLiteral("checked_in");
    if (action == u"start-break") return status == u"checked_in" ? QStringLiteral("on_break") : QString();
    if (action == u"end-break") return status == u"on_break" ? QStringLiteral("checked_in") : QString();
    if (action == u"check-out") return working ? QStringLiteral("checked_out") : QString();
    return {};
}

QString demoProjectTitle(const DemoCollections& collections, const QJsonValue& projectId) {
    const QString id = projectId.toVariant().toString();
    for (const QJsonValue& value : collections.records("projects"))
        if (value.toObject().value("id").toVariant().toString() == id)
            return value.toObject().value("title").toString();
    return {};
}

bool isDemoHoliday(const CrewTimeData& data, const QString& day) {
    for (const QJsonValue& holiday : data.holidays)
        if (holiday.toObject().value("date").toString() == day) return true;
    return false;
}

QJsonObject demoSheet(const CrewTimeData& data, const QJsonObject& person, const QDate& monday,
                      const QString& week) {
    const QJsonArray pattern = person.value("day_minutes").toArray();
    QJsonArray days;
    int total = 0;
    for (int i = 0; i < 7; ++i) {
        const QString day = monday.addDays(i).toString(Qt::ISODate);
        const bool holiday = isDemoHoliday(data, day);
        const int minutes = holiday ? 0 : pattern.at(i).toInt();
        total += minutes;
        QJsonObject row{{"date", day}, {"minutes", minutes}};
        row.insert("holiday", holiday ? QJsonValue(QStringLiteral("Company holiday")) : QJsonValue());
        days.append(row);
    }
    const QString id = person.value("id").toVariant().toString();
    const QString approver = data.approvals.value(week + u'|' + id).toString();
    const int regular = qMin(total, 2400);
    return {
        {"user", QJsonObject{{"id", person.value("id")}, {"name", person.value("name")}}},
        {"days", days},
        {"totals",
         QJsonObject{{"total", total}, {"regular", regular}, {"overtime", total - regular}, {"double", 0}}},
        {"approved", approver.isEmpty() ? QJsonValue() : QJsonValue(QJsonObject{{"by", approver}})},
        {"open_entries", person.value("open_entries").toInt()},
        {"outside_fence", person.value("outside_fence").toInt()},
        {"pending_reviews", person.value("pending_reviews").toInt()}};
}

}  // namespace

void addCrewTimeArea(DemoRoutes& routes) {
    DemoCollections& collections = routes.collections();
    const QJsonObject seed = routes.document(QStringLiteral("crew_time"));
    auto data = std::make_shared<CrewTimeData>();
    data->crew = seed.value("crew").toArray();
    data->people = seed.value("timesheet_people").toArray();
    data->policy = seed.value("policy").toObject();
    const int year = QDate::currentDate().year();
    for (const QJsonValue& value : seed.value("holidays").toArray()) {
        const QJsonObject holiday = value.toObject();
        data->holidays.append(QJsonObject{
            {"id", QString::number(data->nextHoliday++)},
            {"date", QStringLiteral("%1-%2").arg(year).arg(holiday.value("month_day").toString())},
            {"name", holiday.value("name")}});
    }

    routes.get("/time-entries/crew", [data](const auto&, const auto&) { return dataAnswer(data->crew); });
    routes.post("/time-entries/crew/:action", [data, &collections](const auto& request, const auto&) {
        const QString action = request.params.value("action");
        const QJsonObject body = crewBody(request);
        QJsonArray entries;
        QJsonArray skipped;
        for (const QJsonValue& id : body.value("user_ids").toArray()) {
            bool applied = false;
            for (qsizetype i = 0; i < data->crew.size(); ++i) {
                QJsonObject member = data->crew.at(i).toObject();
                if (member.value("user_id").toInteger() != id.toInteger()) continue;
                const QString next = crewPunchResult(action, member.value("status").toString());
                if (next.isEmpty()) break;
                member.insert("status", next);
                if (action == u"check-in") {
                    const QString title = demoProjectTitle(collections, body.value("project_id"));
                    member.insert("project_title", title.isEmpty() ? QJsonValue() : QJsonValue(title));
                }
                if (action == u"check-out") member.insert("project_title", QJsonValue());
                data->crew.replace(i, member);
                entries.append(QJsonObject{{"user_id", id}, {"action", action}});
                applied = true;
            }
            if (!applied) skipped.append(id);
        }
        return dataAnswer(QJsonObject{{"entries", entries}, {"skipped_user_ids", skipped}});
    });

    // A crew lead's switch moves the people on the clock and skips the rest; the worker's own switch (no
    // "user_ids") answers as before.
    routes.post("/time-entries/switch", [data, &collections](const auto& request, const auto&) {
        const QJsonObject body = crewBody(request);
        if (!body.contains("user_ids")) return dataAnswer(QJsonObject());
        const QString title = demoProjectTitle(collections, body.value("project_id"));
        QJsonArray entries;
        QJsonArray skipped;
        for (const QJsonValue& id : body.value("user_ids").toArray()) {
            bool moved = false;
            for (qsizetype i = 0; i < data->crew.size(); ++i) {
                QJsonObject member = data->crew.at(i).toObject();
                const QString status = member.value("status").toString();
                if (member.value("user_id").toInteger() != id.toInteger() ||
                    (status != u"checked_in" && status != u"on_break"))
                    continue;
                member.insert("status", QStringLiteral("checked_in"));
                member.insert("project_title", title.isEmpty() ? QJsonValue() : QJsonValue(title));
                data->crew.replace(i, member);
                entries.append(QJsonObject{{"user_id", id}, {"action", "switch"}});
                moved = true;
            }
            if (!moved) skipped.append(id);
        }
        return dataAnswer(QJsonObject{{"entries", entries}, {"skipped_user_ids", skipped}});
    });

    routes.get("/timesheets", [data](const auto& request, const auto&) {
        const QDate day = QDate::fromString(request.queryValue("week"), Qt::ISODate);
        if (!day.isValid()) return test::Answer::error(422, QStringLiteral("The week must be a date."));
        const QDate monday = day.addDays(1 - day.dayOfWeek());
        const QString week = monday.toString(Qt::ISODate);
        QJsonArray sheets;
        for (const QJsonValue& person : data->people)
            sheets.append(demoSheet(*data, person.toObject(), monday, week));
        return dataAnswer(QJsonObject{{"sheets", sheets},
                                      {"overtime_state", data->policy.value("overtime_state")},
                                      {"approval_required", data->policy.value("approval_required")}});
    });
    routes.post("/timesheets/approve", [data](const auto& request, const auto&) {
        const QJsonObject body = crewBody(request);
        const QString week = body.value("week").toString();
        QJsonArray approved;
        QJsonObject refused;
        for (const QJsonValue& id : body.value("user_ids").toArray()) {
            for (const QJsonValue& value : data->people) {
                const QJsonObject person = value.toObject();
                if (person.value("id").toInteger() != id.toInteger()) continue;
                const QString key = QString::number(id.toInteger());
                if (person.value("open_entries").toInt() > 0 || person.value("pending_reviews").toInt() > 0) {
                    refused.insert(key, person.value("name").toString() +
                                            QStringLiteral(": open shifts or reviews block this week"));
                } else {
                    data->approvals.insert(week + u'|' + key, QStringLiteral("Dana Whitfield"));
                    approved.append(id);
                }
            }
        }
        return dataAnswer(QJsonObject{{"approved", approved}, {"refused", refused}});
    });
    routes.post("/timesheets/reopen", [data](const auto& request, const auto&) {
        const QJsonObject body = crewBody(request);
        data->approvals.remove(body.value("week").toString() + u'|' +
                               QString::number(body.value("user_id").toInteger()));
        return dataAnswer(QJsonObject());
    });

    routes.get("/time-policy", [data](const auto&, const auto&) { return dataAnswer(data->policy); });
    routes.put("/time-policy", [data](const auto& request, const auto&) {
        const QJsonObject body = crewBody(request);
        for (auto it = body.begin(); it != body.end(); ++it) data->policy.insert(it.key(), it.value());
        return dataAnswer(data->policy);
    });
    routes.get("/holidays", [data](const auto& request, const auto&) {
        const QString year = request.queryValue("year");
        QJsonArray list;
        for (const QJsonValue& holiday : data->holidays)
            if (year.isEmpty() || holiday.toObject().value("date").toString().startsWith(year + u'-'))
                list.append(holiday);
        return dataAnswer(list);
    });
    routes.post("/holidays", [data](const auto& request, const auto&) {
        const QJsonObject body = crewBody(request);
        if (!QDate::fromString(body.value("date").toString(), Qt::ISODate).isValid() ||
            body.value("name").toString().trimmed().isEmpty())
            return test::Answer::error(422, QStringLiteral("A holiday needs a date and a name."));
        const QJsonObject holiday{{"id", QString::number(data->nextHoliday++)},
                                  {"date", body.value("date")},
                                  {"name", body.value("name")}};
        data->holidays.append(holiday);
        return dataAnswer(holiday, 201);
    });
    routes.on("DELETE", "/holidays/:id", [data](const auto& request, const auto&) {
        const QString id = request.params.value("id");
        for (qsizetype i = 0; i < data->holidays.size(); ++i)
            if (data->holidays.at(i).toObject().value("id").toString() == id) {
                data->holidays.removeAt(i);
                return dataAnswer(QJsonObject());
            }
        return test::Answer::error(404, QStringLiteral("No such holiday."));
    });
}

}  // namespace hm::demo
