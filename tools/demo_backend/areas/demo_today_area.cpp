// Today's page: the dashboard figures (worked out from the demo data, so they add up with the lists), the
// day's activities and job tasks, the clock and the unread messages; and the app's session pings.
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QSet>

#include "demo_areas.h"
#include "demo_collections.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

QString dayOfRecord(const QJsonObject& record) {
    return record.value("scheduled_date").toString().left(10);
}

double amountOf(const QJsonObject& record, const char* key) {
    const QJsonValue value = record.value(key);
    return value.isString() ? value.toString().toDouble() : value.toDouble();
}

QJsonObject dashboardSummary(const DemoCollections& collections) {
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    int overdueCount = 0;
    double overdueTotal = 0;
    double paid = 0;
    QSet<QString> invoicedProjects;
    for (const QJsonValue& value : collections.records("invoices")) {
        const QJsonObject invoice = value.toObject();
        invoicedProjects.insert(invoice.value("project_id").toVariant().toString());
        paid += amountOf(invoice, "total_paid");
        const QString due = invoice.value("due_date").toString().left(10);
        if (amountOf(invoice, "balance_due") > 0 && !due.isEmpty() && due < today) {
            ++overdueCount;
            overdueTotal += amountOf(invoice, "balance_due");
        }
    }
    int openQuotes = 0;
    double openQuotesTotal = 0;
    for (const QJsonValue& value : collections.records("quotes")) {
        const QJsonObject quote = value.toObject();
        const QString status = quote.value("status").toString();
        if (status != "sent" && status != "viewed" && status != "draft") continue;
        ++openQuotes;
        openQuotesTotal += amountOf(quote, "total");
    }
    int activeProjects = 0;
    QJsonArray uninvoiced;
    for (const QJsonValue& value : collections.records("projects")) {
        const QJsonObject project = value.toObject();
        const QString status = project.value("status").toString();
        if (status == "active" || status == "in_progress") ++activeProjects;
        const QString id = project.value("id").toVariant().toString();
        if (project.value("stage").toString() == "completed" && !invoicedProjects.contains(id))
            uninvoiced.append(QJsonObject{{"id", id}, {"name", project.value("title")}});
    }
    int todayTasks = 0;
    for (const QJsonValue& value : collections.records("activities")) {
        if (dayOfRecord(value.toObject()) == today) ++todayTasks;
    }
    return QJsonObject{
        {"invoice_stats", QJsonObject{{"overdue_count", overdueCount}, {"overdue_total", overdueTotal}}},
        {"payment_stats", QJsonObject{{"total_completed", paid}}},
        {"open_quotes", QJsonObject{{"count", openQuotes}, {"total", openQuotesTotal}}},
        {"active_projects_count", activeProjects},
        {"today_tasks_count", todayTasks},
        {"pending_warnings_count", 0},
        {"uninvoiced_jobs", QJsonObject{{"count", uninvoiced.size()}, {"jobs", uninvoiced}}},
    };
}

// {"calendar": {"<day>": {"date", "activities"}}} for the days from start_date to end_date.
QJsonObject activityCalendar(const DemoCollections& collections, const test::RecordedRequest& request) {
    const QString start = request.queryValue("start_date");
    const QString end = request.queryValue("end_date");
    QJsonObject days;
    for (const QJsonValue& value : collections.records("activities")) {
        const QJsonObject activity = value.toObject();
        const QString day = dayOfRecord(activity);
        if (day.isEmpty() || (!start.isEmpty() && day < start) || (!end.isEmpty() && day > end)) continue;
        QJsonObject entry = days.value(day).toObject();
        QJsonArray list = entry.value("activities").toArray();
        list.append(activity);
        days.insert(day, QJsonObject{{"date", day}, {"activities", list}});
    }
    return QJsonObject{{"calendar", days}};
}

// The job tasks of the seed, each "day_offset" days from today.
QJsonObject jobSchedule(const QJsonObject& seed) {
    QMap<QString, QJsonArray> byDay;
    for (const QJsonValue& value : seed.value("job_tasks").toArray()) {
        QJsonObject task = value.toObject();
        const QString day =
            QDate::currentDate().addDays(task.take("day_offset").toInt()).toString(Qt::ISODate);
        byDay[day].append(task);
    }
    QJsonArray days;
    for (auto it = byDay.cbegin(); it != byDay.cend(); ++it)
        days.append(QJsonObject{{"date", it.key()}, {"tasks", it.value()}});
    return QJsonObject{{"days", days}};
}

// The signed-in user's open entry of "time-entries" (no check-out yet), or an empty object.
QJsonObject openTimeEntry(const DemoCollections& collections, const QString& userId) {
    for (const QJsonValue& value : collections.records("time-entries")) {
        const QJsonObject entry = value.toObject();
        if (entry.value("user_id").toVariant().toString() == userId && entry.value("check_out_at").isNull())
            return entry;
    }
    return {};
}

QString demoNow() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

}  // namespace

void addTodayArea(DemoRoutes& routes) {
    DemoCollections& collections = routes.collections();
    const QJsonObject seed = routes.document(QStringLiteral("today"));
    routes.get("/dashboard/summary", [&collections](const auto&, const auto&) {
        return dataAnswer(dashboardSummary(collections));
    });
    routes.get("/activities/calendar", [&collections](const auto& request, const auto&) {
        return dataAnswer(activityCalendar(collections, request));
    });
    routes.get("/job-schedule", [seed](const auto&, const auto&) { return dataAnswer(jobSchedule(seed)); });
    routes.get("/messages/unread-count", [seed](const auto&, const auto&) {
        return dataAnswer(QJsonObject{{"count", seed.value("unread_messages").toInt()}});
    });

    routes.get("/time-entries/status", [&collections](const auto&, const QJsonObject& user) {
        const QJsonObject open = openTimeEntry(collections, user.value("id").toVariant().toString());
        QJsonObject status{{"is_checked_in", !open.isEmpty()},
                           {"is_on_break", !open.value("break_start_at").isNull() &&
                                               open.value("break_end_at").isNull() && !open.isEmpty()},
                           {"completed_today", false},
                           {"today_total_minutes", 0},
                           {"require_photo", false},
                           {"require_justification", false}};
        if (!open.isEmpty()) status.insert("active_entry", open);
        return dataAnswer(status);
    });
    routes.get("/time-entries/team-status",
               [](const auto&, const auto&) { return dataAnswer(QJsonArray()); });
    routes.post("/time-entries/check-in", [&collections](const auto& request, const QJsonObject& user) {
        const QString userId = user.value("id").toVariant().toString();
        if (!openTimeEntry(collections, userId).isEmpty())
            return test::Answer::error(422, QStringLiteral("You are already checked in."));
        test::RecordedRequest entry = request;
        entry.body = "{}";
        entry.headers.clear();
        return collections.create(QStringLiteral("time-entries"), entry, user.value("company_id").toString(),
                                  QJsonObject{{"user_id", userId},
                                              {"check_in_at", demoNow()},
                                              {"check_out_at", QJsonValue::Null},
                                              {"status", "active"}});
    });
    routes.post("/time-entries/check-out", [&collections](const auto& request, const QJsonObject& user) {
        const QJsonObject open = openTimeEntry(collections, user.value("id").toVariant().toString());
        if (open.isEmpty()) return test::Answer::error(422, QStringLiteral("You are not checked in."));
        test::RecordedRequest change = request;
        change.body =
            QJsonDocument(QJsonObject{{"check_out_at", demoNow()}, {"status", "completed"}}).toJson();
        change.headers.clear();
        return collections.update(QStringLiteral("time-entries"), open.value("id").toVariant().toString(),
                                  change);
    });

    // The app's usage sessions: accepted and forgotten.
    routes.post("/sessions/start", [](const auto&, const auto&) {
        return test::Answer::json(QJsonObject{{"id", QString::number(QDateTime::currentMSecsSinceEpoch())}});
    });
    routes.post("/sessions/:id/:action", [](const auto&, const auto&) {
        return test::Answer::json(QJsonObject{{"success", true}});
    });
}

}  // namespace hm::demo
