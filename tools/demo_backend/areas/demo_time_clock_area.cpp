// The worker's time clock beyond clock-in and -out (Today's area): breaks, the hours summary, the review
// queue, the jobs near the device and the job switch, and time off. Entries live in the "time-entries"
// collection, requests for time off in "time-off".
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include "demo_areas.h"
#include "demo_collections.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

QJsonObject openDemoTimeEntry(const DemoCollections& collections, const QString& userId) {
    for (const QJsonValue& value : collections.records("time-entries")) {
        const QJsonObject entry = value.toObject();
        if (entry.value("user_id").toVariant().toString() == userId && entry.value("check_out_at").isNull())
            return entry;
    }
    return {};
}

// Applies `changes` to the user's open entry, or answers 422 with `closedMessage` when none is open.
test::Answer changeOpenDemoEntry(DemoCollections& collections, const test::RecordedRequest& request,
                                 const QJsonObject& user, const QJsonObject& changes,
                                 const QString& closedMessage) {
    const QJsonObject open = openDemoTimeEntry(collections, user.value("id").toVariant().toString());
    if (open.isEmpty()) return test::Answer::error(422, closedMessage);
    test::RecordedRequest change = request;
    change.body = QJsonDocument(changes).toJson();
    change.headers.clear();
    return collections.update(QStringLiteral("time-entries"), open.value("id").toVariant().toString(),
                              change);
}

QString demoClockNow() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

}  // namespace

void addTimeClockArea(DemoRoutes& routes) {
    DemoCollections& collections = routes.collections();
    const QJsonObject seed = routes.document(QStringLiteral("time_clock"));
    routes.post("/time-entries/start-break", [&collections](const auto& request, const QJsonObject& user) {
        return changeOpenDemoEntry(collections, request, user,
                                   {{"break_start_at", demoClockNow()}, {"break_end_at", QJsonValue::Null}},
                                   QStringLiteral("You are not checked in."));
    });
    routes.post("/time-entries/end-break", [&collections](const auto& request, const QJsonObject& user) {
        const QJsonObject open = openDemoTimeEntry(collections, user.value("id").toVariant().toString());
        const QDateTime started = QDateTime::fromString(open.value("break_start_at").toString(), Qt::ISODate);
        const qint64 minutes = open.value("break_minutes").toInteger() +
                               (started.isValid() ? started.secsTo(QDateTime::currentDateTimeUtc()) / 60 : 0);
        return changeOpenDemoEntry(collections, request, user,
                                   {{"break_end_at", demoClockNow()}, {"break_minutes", minutes}},
                                   QStringLiteral("You are not checked in."));
    });
    routes.get("/time-entries/pending-reviews", [&collections](const auto&, const auto&) {
        QJsonArray pending;
        for (const QJsonValue& value : collections.records("time-entries"))
            if (value.toObject().value("review_status").toString() == u"pending") pending.append(value);
        return dataAnswer(pending);
    });
    routes.get("/time-entries/summary", [&collections](const auto&, const auto&) {
        QJsonObject byUser;
        for (const QJsonValue& value : collections.records("time-entries")) {
            const QJsonObject entry = value.toObject();
            const QString id = entry.value("user_id").toVariant().toString();
            QJsonObject row = byUser.value(id).toObject();
            row.insert("user", entry.value("user"));
            row.insert("total_entries", row.value("total_entries").toInt() + 1);
            row.insert("total_minutes",
                       row.value("total_minutes").toInt() + entry.value("total_minutes").toInt());
            row.insert("total_hours", row.value("total_minutes").toInt() / 60.0);
            byUser.insert(id, row);
        }
        QJsonArray summary;
        for (const QJsonValue& row : byUser) summary.append(row);
        return dataAnswer(QJsonObject{{"summary", summary}});
    });
    // A reviewer's decision: the status, the note and any corrected times (kept in UTC like the rest).
    routes.on("PATCH", "/time-entries/:id/review", [&collections](const auto& request, const auto&) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QString action = body.value("action").toString();
        if (action != u"approve" && action != u"reject")
            return test::Answer::error(422, QStringLiteral("The action must be approve or reject."));
        QJsonObject changes{{"review_status", action == u"approve" ? "approved" : "rejected"}};
        if (body.contains("review_notes")) changes.insert("review_notes", body.value("review_notes"));
        for (const char* key : {"check_in_at", "check_out_at"}) {
            const QDateTime corrected = QDateTime::fromString(body.value(key).toString(), Qt::ISODateWithMs);
            if (corrected.isValid()) changes.insert(key, corrected.toUTC().toString(Qt::ISODateWithMs));
        }
        if (body.contains("break_minutes")) changes.insert("break_minutes", body.value("break_minutes"));
        test::RecordedRequest change = request;
        change.body = QJsonDocument(changes).toJson();
        change.headers.clear();
        return collections.update(QStringLiteral("time-entries"), request.params.value("id"), change);
    });
    routes.get("/time-entries/nearby-jobs",
               [seed](const auto&, const auto&) { return dataAnswer(seed.value("nearby_jobs").toArray()); });
    routes.post("/time-entries/switch", [](const auto&, const auto&) { return dataAnswer(QJsonObject()); });

    // Time off: the requests are the "time-off" collection; the balance is fixed.
    routes.get("/time-off/balance", [seed](const auto&, const auto&) {
        return dataAnswer(seed.value("time_off_balance").toObject());
    });
    routes.on("PATCH", "/time-off/:id/decide", [&collections](const auto& request, const auto&) {
        const QString status = QJsonDocument::fromJson(request.body).object().value("status").toString();
        if (status != u"approved" && status != u"denied")
            return test::Answer::error(422, QStringLiteral("The status must be approved or denied."));
        test::RecordedRequest change = request;
        change.body = QJsonDocument(QJsonObject{{"status", status}}).toJson();
        change.headers.clear();
        return collections.update(QStringLiteral("time-off"), request.params.value("id"), change);
    });
}

}  // namespace hm::demo
