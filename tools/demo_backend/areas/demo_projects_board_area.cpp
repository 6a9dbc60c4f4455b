// The jobs board's endpoints beyond the plain collections: the stage catalogue and trash, stage moves and
// reorders that answer with the automatic actions they ran, and what a stage would do for one job (the
// move dialog's preview) with the drive to the job. The stages themselves are the "kanban-stages"
// collection, so stage edits go through the generic routes.
#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

#include "demo_areas.h"
#include "demo_collections.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

const QStringList kLegacyStages = {"lead",         "design",    "quoted",    "approved", "production",
                                   "installation", "completed", "cancelled", "lost"};

QJsonObject boardStageBySlug(const DemoCollections& collections, const QString& slug) {
    for (const QJsonValue& value : collections.records("kanban-stages"))
        if (value.toObject().value("slug").toString() == slug) return value.toObject();
    return {};
}

// Writes `changes` into a stored record the way a PATCH would.
void boardPatch(DemoCollections& collections, const QString& name, const QString& id,
                const QJsonObject& changes) {
    test::RecordedRequest request;
    request.method = "PATCH";
    request.body = QJsonDocument(changes).toJson(QJsonDocument::Compact);
    collections.update(name, id, request);
}

QJsonObject boardBody(const test::RecordedRequest& request) {
    return QJsonDocument::fromJson(request.body).object();
}

// Each of the stage's switched-on actions, as ran or as skipped by the move's flags.
QJsonArray boardActionResults(const QJsonObject& stage, const QJsonObject& body) {
    static const QMap<QString, QString> skipFlags = {
        {"notify_client", "skip_client_notification"}, {"send_email", "skip_client_notification"},
        {"notify_team", "skip_notify_team"},           {"create_activity", "skip_auto_scheduling"},
        {"request_review", "skip_review_request"},     {"update_field", "skip_update_field"},
        {"send_contract", "skip_send_contract"},       {"create_task", "skip_create_task"},
        {"request_deposit", "skip_request_deposit"}};
    static const QMap<QString, QString> messages = {{"notify_client", "Email sent to the client"},
                                                    {"send_email", "Email sent to the client"},
                                                    {"notify_team", "Team notified in the app"},
                                                    {"create_activity", "Activity scheduled on the calendar"},
                                                    {"request_review", "Review request queued"},
                                                    {"update_field", "Job field updated"},
                                                    {"send_contract", "Contract sent for signature"},
                                                    {"create_task", "Task created"},
                                                    {"request_deposit", "Deposit request created"}};
    QJsonArray results;
    for (const QJsonValue& value : stage.value("auto_actions").toArray()) {
        const QJsonObject action = value.toObject();
        if (!action.value("enabled").toBool(true)) continue;
        const QString type = action.value("type").toString();
        const bool skipped = body.value(skipFlags.value(type)).toBool(false);
        results.append(QJsonObject{
            {"type", type},
            {"status", skipped ? "skipped" : "success"},
            {"message", skipped ? QStringLiteral("Skipped for this move") : messages.value(type)}});
    }
    for (const QJsonValue& value : body.value("additional_actions").toArray()) {
        const QString type = value.toObject().value("type").toString();
        results.append(QJsonObject{{"type", type}, {"status", "success"}, {"message", messages.value(type)}});
    }
    return results;
}

test::Answer boardMove(DemoCollections& collections, const test::RecordedRequest& request, bool reorder) {
    const QString id = request.params.value("id");
    QJsonObject project = collections.find("projects", id);
    if (project.isEmpty()) return test::Answer::error(404, QStringLiteral("Job not found"));
    const QJsonObject body = boardBody(request);
    QJsonObject changes;
    QJsonArray results;
    if (body.contains("stage")) {
        const QJsonObject stage = boardStageBySlug(collections, body.value("stage").toString());
        if (stage.isEmpty()) return test::Answer::error(422, QStringLiteral("Unknown stage"));
        QJsonObject nested = stage;
        nested.remove("auto_actions");
        changes.insert("kanban_stage_id", stage.value("id"));
        changes.insert("kanban_stage", nested);
        changes.insert("days_in_stage", 0);
        if (kLegacyStages.contains(stage.value("slug").toString()))
            changes.insert("stage", stage.value("slug"));
        results = boardActionResults(stage, body);
    }
    if (reorder) changes.insert("kanban_order", body.value("new_order").toInt());
    boardPatch(collections, "projects", id, changes);
    return dataAnswer(
        QJsonObject{{"project", collections.find("projects", id)}, {"action_results", results}});
}

// The preference routes answer in the success envelope.
test::Answer boardPreferenceAnswer(const QJsonObject& preferences, const QString& name) {
    return test::Answer::json(QJsonObject{{"success", true}, {"data", preferences.value(name)}});
}

QJsonArray boardRecipients(const QString& email) {
    return email.isEmpty() ? QJsonArray()
                           : QJsonArray{QJsonObject{{"email", email}, {"label", "Client"}, {"on", true}}};
}

// What the target stage's actions would do for the job, in the preview's shape.
QJsonObject boardPreview(const QJsonArray& team, const QJsonObject& project, const QJsonObject& stage) {
    const QString email = project.value("client").toObject().value("email").toString();
    QJsonObject preview;
    QJsonArray activities;
    for (const QJsonValue& value : stage.value("auto_actions").toArray()) {
        const QJsonObject action = value.toObject();
        if (!action.value("enabled").toBool(true)) continue;
        const QString type = action.value("type").toString();
        if (type == u"notify_client") {
            preview.insert("email_notification",
                           QJsonObject{{"enabled", true},
                                       {"channels", QJsonArray{"email"}},
                                       {"client_email", email},
                                       {"client_name", project.value("client").toObject().value("name")},
                                       {"recipients", boardRecipients(email)}});
        } else if (type == u"notify_team") {
            QJsonArray members;
            for (const QJsonValue& member : action.value("member_ids").toArray()) {
                QString name = member.toString();
                for (const QJsonValue& entry : team)
                    if (entry.toObject().value("user_id").toString() == member.toString())
                        name = entry.toObject().value("user").toObject().value("name").toString();
                members.append(QJsonObject{{"member_id", member.toString()}, {"name", name}, {"on", true}});
            }
            preview.insert("notify_team", QJsonObject{{"enabled", true}, {"recipients", members}});
        } else if (type == u"create_activity") {
            for (const QJsonValue& entry : action.value("activities").toArray()) {
                QJsonObject activity = entry.toObject();
                const QDate day = QDate::currentDate().addDays(activity.value("days_from_now").toInt(1));
                activity.insert("scheduled_date", day.toString(Qt::ISODate));
                activities.append(activity);
            }
        } else if (type == u"request_review") {
            preview.insert(
                "review_request",
                QJsonObject{{"enabled", true}, {"delay_hours", 24}, {"recipients", boardRecipients(email)}});
        } else if (type == u"update_field") {
            preview.insert("update_fields", QJsonArray{QJsonObject{{"field", action.value("field")},
                                                                   {"value", action.value("value")},
                                                                   {"label", "Status"}}});
        } else if (type == u"send_contract") {
            preview.insert("send_contract",
                           QJsonObject{{"enabled", true},
                                       {"contract_template_id", action.value("contract_template_id")},
                                       {"contract_template_name", "Standard installation contract"},
                                       {"email_template_slug", action.value("email_template_slug")},
                                       {"recipients", boardRecipients(email)}});
        } else if (type == u"create_task") {
            preview.insert("tasks", action.value("tasks"));
        } else if (type == u"request_deposit") {
            const double total =
                project.value("total_value").toDouble(project.value("estimated_value").toDouble());
            preview.insert("deposit_request",
                           QJsonObject{{"amount", total * action.value("percentage").toDouble(30) / 100},
                                       {"notify_client", true},
                                       {"client_email", email}});
        }
    }
    if (!activities.isEmpty()) preview.insert("scheduled_activities", activities);
    preview.insert("quote_info", QJsonObject{{"has_quote", project.value("quotes_count").toInt() > 0}});
    return preview;
}

}  // namespace

void addProjectsBoardArea(DemoRoutes& routes) {
    DemoCollections& collections = routes.collections();
    routes.get("/kanban-stages/trashed", [](const auto&, const auto&) { return dataAnswer(QJsonArray()); });
    routes.get("/kanban-stages/auto-action-types", [](const auto&, const auto&) {
        const auto entry = [](const char* name, const char* description, const char* icon) {
            return QJsonObject{{"name", name}, {"description", description}, {"icon", icon}};
        };
        return dataAnswer(QJsonObject{
            {"notify_client", entry("Notify client", "E-mail the client about the new stage", "email")},
            {"notify_team", entry("Notify team", "Tell team members in the app", "groups")},
            {"create_activity", entry("Schedule activity", "Put a visit on the calendar", "event")},
            {"request_review", entry("Request review", "Ask the client for a review", "star")},
            {"update_field", entry("Update field", "Change a field of the job", "edit_note")},
            {"send_contract", entry("Send contract", "Send a contract to sign", "description")},
            {"create_task", entry("Create task", "Add a task to the job", "task_alt")},
            {"request_deposit", entry("Request deposit", "Ask for a deposit", "payments")}});
    });
    routes.on("PATCH", "/projects/:id/stage", [&collections](const auto& request, const auto&) {
        return boardMove(collections, request, false);
    });
    routes.on("PATCH", "/projects/:id/reorder", [&collections](const auto& request, const auto&) {
        return boardMove(collections, request, true);
    });
    // The company's team lives with the company settings; the preview names the members it would notify.
    const QJsonArray team = routes.document(QStringLiteral("company_settings")).value("team").toArray();
    routes.post("/projects/:id/stage-preview", [&collections, team](const auto& request, const auto&) {
        const QJsonObject project = collections.find("projects", request.params.value("id"));
        if (project.isEmpty()) return test::Answer::error(404, QStringLiteral("Job not found"));
        const QJsonObject stage =
            boardStageBySlug(collections, boardBody(request).value("target_stage").toString());
        if (stage.isEmpty()) return test::Answer::error(422, QStringLiteral("Unknown stage"));
        return dataAnswer(boardPreview(team, project, stage));
    });
    // The user's card layout and table columns, kept for the session.
    const QJsonObject seed = routes.document(QStringLiteral("projects_board"));
    auto preferences = std::make_shared<QJsonObject>(QJsonObject{
        {"kanban-card", seed.value("kanban_card")}, {"project-table", seed.value("project_table")}});
    for (const QString& name : {QStringLiteral("kanban-card"), QStringLiteral("project-table")}) {
        routes.get("/me/preferences/" + name, [preferences, name](const auto&, const auto&) {
            return boardPreferenceAnswer(*preferences, name);
        });
        routes.put("/me/preferences/" + name, [preferences, name](const auto& request, const auto&) {
            preferences->insert(name, boardBody(request));
            return boardPreferenceAnswer(*preferences, name);
        });
    }
    const QJsonArray templates = seed.value("workflow_email_templates").toArray();
    routes.get("/kanban-stages/workflow-email-templates",
               [templates](const auto&, const auto&) { return dataAnswer(templates); });
    const QJsonObject rendered = seed.value("notification_preview").toObject();
    routes.post("/kanban-stages/:id/notification-preview", [&collections, rendered](const auto& request,
                                                                                    const auto&) {
        const QJsonObject body = boardBody(request);
        QJsonObject stage;
        for (const QJsonValue& value : collections.records("kanban-stages"))
            if (value.toObject().value("id").toVariant().toString() == request.params.value("id"))
                stage = value.toObject();
        if (stage.isEmpty()) return test::Answer::error(404, QStringLiteral("Stage not found"));
        const QJsonObject project = collections.find("projects", body.value("project_id").toString());
        const auto fill = [&](QString text) {
            text.replace("{{title}}",
                         project.value("title").toString(QStringLiteral("your job")).toHtmlEscaped());
            text.replace("{{stage}}", stage.value("name").toString().toHtmlEscaped());
            text.replace("{{client}}",
                         project.value("client").toObject().value("name").toString("there").toHtmlEscaped());
            return text;
        };
        return dataAnswer(QJsonObject{
            {"type", body.value("action_type")},
            {"template_id", body.value("template_id")},
            {"previews",
             QJsonObject{{"email", QJsonObject{{"subject", fill(rendered.value("subject").toString())},
                                               {"html", fill(rendered.value("html").toString())}}}}}});
    });
    routes.get("/projects/:id/travel-info", [&collections](const auto& request, const auto&) {
        if (collections.find("projects", request.params.value("id")).isEmpty())
            return test::Answer::error(404, QStringLiteral("Job not found"));
        return dataAnswer(QJsonObject{{"available", true},
                                      {"duration_minutes", 24},
                                      {"duration_text", "24 mins"},
                                      {"distance_miles", 11.8},
                                      {"distance_km", 19.0},
                                      {"facility_name", "Austin yard"}});
    });
}

}  // namespace hm::demo
