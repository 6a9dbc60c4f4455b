// A visit on the activity page: travel, check-in and out with pauses, the customer's signature, photos, the
// checklist, internal notes, install sign-offs, the audit trail and the activity's folder. Everything the
// crew does is kept in memory for the session; photos are served back by plain links, as a file store would.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <memory>

#include "demo_areas.h"
#include "demo_collections.h"
#include "demo_routes.h"
#include "support/fake_backend_multipart.h"

namespace hm::demo {
namespace {

QString visitNow() {
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.000000Z"));
}

test::Answer visitUpdate(DemoCollections& collections, const test::RecordedRequest& request,
                         const QJsonObject& change) {
    test::RecordedRequest changed = request;
    changed.body = QJsonDocument(change).toJson(QJsonDocument::Compact);
    changed.headers = {{"Content-Type", "application/json"}};
    return collections.update(QStringLiteral("activities"), request.params.value("id"), changed);
}

qint64 visitSecondsBetween(const QString& from, const QString& to) {
    const QDateTime a = QDateTime::fromString(from, Qt::ISODateWithMs);
    const QDateTime b = QDateTime::fromString(to, Qt::ISODateWithMs);
    return a.isValid() && b.isValid() ? a.secsTo(b) : 0;
}

struct VisitStore {
    QMap<QString, QJsonArray> photos;      // activity id -> photos
    QMap<QString, QByteArray> photoFiles;  // photo id -> bytes
    QMap<QString, QJsonArray> checklist;   // activity id -> items
    QMap<QString, QJsonArray> notes;       // activity id -> internal notes
    QMap<QString, QJsonObject> signOffs;   // activity id -> sign-off
    int nextId = 1;
};

}  // namespace

void addActivityVisitArea(DemoRoutes& routes) {
    DemoCollections& collections = routes.collections();
    const QJsonObject seed = routes.document(QStringLiteral("activity_visit"));
    auto store = std::make_shared<VisitStore>();
    const QJsonObject seededChecklists = seed.value("checklists").toObject();
    for (auto it = seededChecklists.begin(); it != seededChecklists.end(); ++it)
        store->checklist.insert(it.key(), it.value().toArray());
    const QJsonObject seededNotes = seed.value("internal_notes").toObject();
    for (auto it = seededNotes.begin(); it != seededNotes.end(); ++it)
        store->notes.insert(it.key(), it.value().toArray());
    const QString signOffBody = seed.value("sign_off_body_html").toString();

    routes.post("/activities/:id/travel", [&collections](const auto& request, const auto&) {
        const test::Answer answer = visitUpdate(collections, request, {{"travel_started_at", visitNow()}});
        QJsonObject data = QJsonDocument::fromJson(answer.body).object().value("data").toObject();
        data.insert("sms", "sent");
        return dataAnswer(data, answer.status);
    });
    routes.post("/activities/:id/check-in", [&collections](const auto& request, const auto&) {
        const QString now = visitNow();
        const QJsonObject activity = collections.find("activities", request.params.value("id"));
        QJsonObject change{
            {"checked_in_at", now}, {"arrived_at", now}, {"status", "in_progress"}, {"started_at", now}};
        if (const QString travel = activity.value("travel_started_at").toString(); !travel.isEmpty())
            change.insert("travel_duration_minutes", visitSecondsBetween(travel, now) / 60);
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (body.contains("latitude")) change.insert("check_in_latitude", body.value("latitude"));
        if (body.contains("longitude")) change.insert("check_in_longitude", body.value("longitude"));
        return visitUpdate(collections, request, change);
    });
    routes.post("/activities/:id/pause", [&collections](const auto& request, const auto&) {
        return visitUpdate(collections, request, {{"paused_at", visitNow()}});
    });
    routes.post("/activities/:id/resume", [&collections](const auto& request, const auto&) {
        const QJsonObject activity = collections.find("activities", request.params.value("id"));
        const qint64 paused = visitSecondsBetween(activity.value("paused_at").toString(), visitNow());
        return visitUpdate(
            collections, request,
            {{"paused_at", QJsonValue::Null},
             {"total_paused_seconds", activity.value("total_paused_seconds").toInteger() + paused}});
    });
    routes.post("/activities/:id/check-out", [&collections](const auto& request, const auto&) {
        const QString now = visitNow();
        const QJsonObject activity = collections.find("activities", request.params.value("id"));
        const qint64 worked = visitSecondsBetween(activity.value("checked_in_at").toString(), now) -
                              activity.value("total_paused_seconds").toInteger();
        return visitUpdate(
            collections, request,
            {{"checked_out_at", now}, {"actual_duration_minutes", std::max<qint64>(worked / 60, 1)}});
    });
    routes.post("/activities/:id/signature", [&collections](const auto& request, const auto&) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        return visitUpdate(collections, request,
                           {{"customer_signature", body.value("signature")},
                            {"customer_signature_name", body.value("customer_name")},
                            {"signed_at", visitNow()}});
    });

    routes.get("/activities/:id/photos", [store](const auto& request, const auto&) {
        QJsonObject byType;
        for (const QJsonValue& photo : store->photos.value(request.params.value("id"))) {
            const QString type = photo.toObject().value("type").toString();
            QJsonArray list = byType.value(type).toArray();
            list.append(photo);
            byType.insert(type, list);
        }
        return dataAnswer(byType);
    });
    routes.post("/activities/:id/photos", [store](const auto& request, const auto&) {
        QString type = QStringLiteral("during");
        QByteArray bytes;
        for (const test::MultipartPart& part : test::parseMultipart(request)) {
            if (part.name == u"type") type = QString::fromUtf8(part.data);
            if (part.name == u"photo") bytes = part.data;
        }
        const QString id = QStringLiteral("ph%1").arg(store->nextId++);
        store->photoFiles.insert(id, bytes);
        const QString url = QStringLiteral("http://") + QString::fromLatin1(request.header("Host")) +
                            QStringLiteral("/api/v1/activity-photo-files/") + id;
        const QJsonObject photo{{"id", id},         {"activity_id", request.params.value("id")},
                                {"type", type},     {"path", url},
                                {"url", url},       {"thumbnail_path", url},
                                {"uploaded_by", 1}, {"taken_at", visitNow()}};
        QJsonArray list = store->photos.value(request.params.value("id"));
        list.append(photo);
        store->photos.insert(request.params.value("id"), list);
        return dataAnswer(photo, 201);
    });
    routes.on("DELETE", "/activity-photos/:id", [store](const auto& request, const auto&) {
        const QString id = request.params.value("id");
        for (auto it = store->photos.begin(); it != store->photos.end(); ++it) {
            QJsonArray kept;
            for (const QJsonValue& photo : it.value())
                if (photo.toObject().value("id").toString() != id) kept.append(photo);
            it.value() = kept;
        }
        store->photoFiles.remove(id);
        return test::Answer::empty();
    });
    routes.publicGet("/activity-photo-files/:id", [store](const auto& request) {
        const QString id = request.params.value("id");
        if (!store->photoFiles.contains(id))
            return test::Answer::error(404, QStringLiteral("File not found."));
        return test::Answer::text(store->photoFiles.value(id), "image/png");
    });

    routes.get("/activities/:id/checklist", [store](const auto& request, const auto&) {
        QJsonObject byPhase;
        for (const QJsonValue& item : store->checklist.value(request.params.value("id"))) {
            const QString phase = item.toObject().value("phase").toString(QStringLiteral("during"));
            QJsonArray list = byPhase.value(phase).toArray();
            list.append(item);
            byPhase.insert(phase, list);
        }
        return dataAnswer(QJsonObject{{"items", byPhase}});
    });
    routes.post("/activities/:id/checklist/items", [store, &collections](const auto& request, const auto&) {
        const QString activityId = request.params.value("id");
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QJsonObject item{{"id", QStringLiteral("ci%1").arg(store->nextId++)},
                               {"activity_id", activityId},
                               {"title", body.value("title")},
                               {"phase", "during"},
                               {"is_completed", false},
                               {"sort_order", store->checklist.value(activityId).size()}};
        QJsonArray list = store->checklist.value(activityId);
        list.append(item);
        store->checklist.insert(activityId, list);
        const QJsonObject activity = collections.find("activities", activityId);
        visitUpdate(collections, request, {{"checklist_total_items", list.size()}});
        Q_UNUSED(activity);
        return dataAnswer(item, 201);
    });
    routes.post("/checklist-items/:id/toggle", [store, &collections](const auto& request, const auto&) {
        const QString id = request.params.value("id");
        for (auto it = store->checklist.begin(); it != store->checklist.end(); ++it) {
            QJsonArray items = it.value();
            int done = 0;
            QJsonObject toggled;
            for (qsizetype i = 0; i < items.size(); ++i) {
                QJsonObject item = items[i].toObject();
                if (item.value("id").toString() == id) {
                    item.insert("is_completed", !item.value("is_completed").toBool());
                    item.insert("completed_at", item.value("is_completed").toBool() ? QJsonValue(visitNow())
                                                                                    : QJsonValue::Null);
                    items[i] = item;
                    toggled = item;
                }
                if (item.value("is_completed").toBool()) ++done;
            }
            if (toggled.isEmpty()) continue;
            it.value() = items;
            test::RecordedRequest owner = request;
            owner.params.insert("id", it.key());
            visitUpdate(collections, owner, {{"checklist_completed_items", done}});
            return dataAnswer(toggled);
        }
        return test::Answer::error(404, QStringLiteral("Checklist item not found."));
    });

    routes.get("/activities/:id/internal-notes", [store](const auto& request, const auto&) {
        return dataAnswer(store->notes.value(request.params.value("id")));
    });
    routes.post("/activities/:id/internal-notes", [store](const auto& request, const auto& user) {
        QString body;
        for (const test::MultipartPart& part : test::parseMultipart(request))
            if (part.name == u"body") body = QString::fromUtf8(part.data);
        const QJsonObject note{
            {"id", QStringLiteral("n%1").arg(store->nextId++)},
            {"activity_id", request.params.value("id")},
            {"body", body},
            {"author", QJsonObject{{"id", user.value("id")}, {"name", user.value("name")}}},
            {"attachments", QJsonArray()},
            {"created_at", visitNow()}};
        QJsonArray list = store->notes.value(request.params.value("id"));
        list.prepend(note);
        store->notes.insert(request.params.value("id"), list);
        return dataAnswer(note, 201);
    });

    routes.get("/activities/:id/install-sign-off", [store](const auto& request, const auto&) {
        const QString activityId = request.params.value("id");
        if (!store->signOffs.contains(activityId))
            return test::Answer::error(404, QStringLiteral("No sign-off."));
        return dataAnswer(store->signOffs.value(activityId));
    });
    routes.post("/install-sign-offs", [store, &collections, signOffBody](const auto& request, const auto&) {
        const QString activityId =
            QJsonDocument::fromJson(request.body).object().value("scheduled_activity_id").toString();
        const QJsonObject activity = collections.find("activities", activityId);
        const QJsonObject client = activity.value("project").toObject().value("client").toObject();
        const QJsonObject signOff{{"id", QStringLiteral("so%1").arg(store->nextId++)},
                                  {"company_id", activity.value("company_id")},
                                  {"project_id", activity.value("project_id")},
                                  {"client_id", client.value("id")},
                                  {"scheduled_activity_id", activityId},
                                  {"install_sign_off_template_id", "1"},
                                  {"number", QStringLiteral("SO-%1").arg(1000 + store->nextId)},
                                  {"title", "Installation sign-off"},
                                  {"body_html", signOffBody},
                                  {"status", "sent"},
                                  {"client", client},
                                  {"is_signed", false},
                                  {"is_accepted", false},
                                  {"can_be_signed", true}};
        store->signOffs.insert(activityId, signOff);
        return dataAnswer(signOff, 201);
    });
    routes.post("/install-sign-offs/:id/sign", [store](const auto& request, const auto&) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        for (auto it = store->signOffs.begin(); it != store->signOffs.end(); ++it) {
            if (it.value().value("id").toString() != request.params.value("id")) continue;
            QJsonObject signOff = it.value();
            const bool accepted = body.value("acceptance_type").toString() == u"accepted";
            signOff.insert("acceptance_type", body.value("acceptance_type"));
            signOff.insert("rejection_reason", body.value("rejection_reason"));
            signOff.insert("satisfaction_confirmed", body.value("satisfaction_confirmed"));
            signOff.insert("signed_by_name", body.value("name"));
            signOff.insert("signed_at", visitNow());
            signOff.insert("status", accepted ? "signed" : "rejected");
            signOff.insert("is_signed", true);
            signOff.insert("is_accepted", accepted);
            it.value() = signOff;
            return dataAnswer(signOff);
        }
        return test::Answer::error(404, QStringLiteral("Sign-off not found."));
    });

    const QJsonArray auditSeed = seed.value("audit_logs").toArray();
    routes.get("/scheduled_activities/:id/audit-logs", [auditSeed](const auto& request, const auto&) {
        QJsonArray entries;
        for (const QJsonValue& entry : auditSeed)
            if (entry.toObject().value("subject_id").toString() == request.params.value("id"))
                entries.append(entry);
        return dataAnswer(entries);
    });
    const QJsonObject folder = seed.value("activity_folder").toObject();
    routes.post("/projects/:id/activity-folder",
                [folder](const auto&, const auto&) { return dataAnswer(folder); });
    routes.post("/activities/:id/root-folder",
                [folder](const auto&, const auto&) { return dataAnswer(folder); });
    routes.post("/tasks/:id/photos", [&collections](const auto& request, const auto&) {
        return collections.detail(QStringLiteral("tasks"), request.params.value("id"));
    });
}

}  // namespace hm::demo
