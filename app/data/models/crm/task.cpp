#include "data/models/crm/task.h"

#include <QDateTime>

#include "core/time/clock.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

namespace {

// A text matched exactly; any other text and none give `fallback`; a value that is no text fails.
template <TabledEnum E>
E textEnum(const JsonReader& r, std::string_view key, E fallback) {
    r.expect(key, JsonReader::Kind::text);
    return r.enumFallback(key, fallback);
}

// A text that is no date-time gives none; a value that is no text fails.
std::optional<DateTime> lenientTextDate(const JsonReader& r, std::string_view key) {
    r.expect(key, JsonReader::Kind::text);
    return r.lenientDate(key);
}

// An embedded object the task takes names from; present and not null, it must be an object.
struct Nested {
    Nested(const JsonReader& r, std::string_view key) : object(r.optObject(key)) {
        if (object) reader.emplace(object->get());
    }
    explicit operator bool() const { return reader.has_value(); }
    const JsonReader* operator->() const { return &*reader; }

    std::optional<JsonValue> object;
    std::optional<JsonReader> reader;
};

std::vector<TaskPhoto> photosOf(const JsonReader& r) {
    r.expect("photos", JsonReader::Kind::array);
    std::vector<TaskPhoto> photos;
    for (const JsonValue& photo : r.objectsSkippingOthers("photos"))
        photos.push_back(TaskPhoto::fromJson(photo.get()));
    return photos;
}

}  // namespace

TaskStatus taskStatusFromString(const std::optional<QString>& text) {
    if (!text) return TaskStatus::pending;
    return enumFromJsonValue<TaskStatus>(text->toStdString()).value_or(TaskStatus::pending);
}

TaskPhoto TaskPhoto::fromJson(const Json& json) {
    const JsonReader r(json);
    TaskPhoto p;
    p.id = r.id("id");
    p.url = r.textOr("url", QString());
    p.thumbUrl = r.optText("thumb_url");
    p.name = r.optText("name");
    r.expect("size", JsonReader::Kind::number);
    return p;
}

Task Task::fromJson(const Json& json) {
    const JsonReader r(json);
    const Nested project(r, "project");
    const std::optional<JsonValue> clientObject =
        project ? project.reader->objectIfObject("client") : std::nullopt;
    const std::optional<JsonReader> projectClient =
        clientObject ? std::optional<JsonReader>(std::in_place, clientObject->get()) : std::nullopt;
    const Nested assignee = r.has("assignee") ? Nested(r, "assignee") : Nested(r, "assigned_user");
    const Nested creator(r, "creator");
    Task t;
    t.id = r.text("id");
    r.expectRequired("company_id", JsonReader::Kind::text);
    t.projectId = r.optText("project_id");
    t.assignedTo = r.optId("assigned_to");
    t.sourceType = r.textOr("source_type", QStringLiteral("manual"));
    r.expect("source_id", JsonReader::Kind::text);
    r.expect("source_action", JsonReader::Kind::text);
    t.title = r.textOr("title", QString());
    t.description = r.optText("description");
    t.icon = r.optText("icon");
    r.expect("color", JsonReader::Kind::text);
    t.priority = textEnum(r, "priority", TaskPriority::medium);
    t.status = textEnum(r, "status", TaskStatus::pending);
    t.dueDate = lenientTextDate(r, "due_date");
    lenientTextDate(r, "snoozed_until");
    t.completedAt = lenientTextDate(r, "completed_at");
    t.url = r.optText("url");
    t.createdAt = lenientTextDate(r, "created_at");
    lenientTextDate(r, "updated_at");
    t.projectName = project ? project->optText("name") : r.optText("project_name");
    t.projectCode = project ? project->optText("code") : r.optText("project_code");
    t.clientName = projectClient ? projectClient->optText("name") : r.optText("client_name");
    t.assigneeName = assignee ? assignee->optText("name") : r.optText("assigned_to_name");
    t.assigneeAvatar = assignee ? assignee->optText("avatar") : std::nullopt;
    t.creatorName = creator ? creator->optText("name") : r.optText("created_by_name");
    t.creatorAvatar = creator ? creator->optText("avatar") : std::nullopt;
    t.photos = photosOf(r);
    return t;
}

bool Task::isOverdue() const {
    if (!dueDate || status == TaskStatus::completed) return false;
    const QDateTime now = Clock::instance().now().toLocalTime();
    const QDateTime midnight(now.date(), QTime(0, 0));
    return dueDate->microsecondsSinceEpoch() < midnight.toMSecsSinceEpoch() * 1000;
}

QString Task::resolvedIcon() const {
    static const char* const known[] = {
        "assignment",    "email",        "schedule",  "build",      "home_repair_service",
        "receipt_long",  "attach_money", "checklist", "inventory",  "warning",
        "task_alt",      "description",  "send",      "straighten", "precision_manufacturing",
        "local_shipping"};
    if (icon)
        for (const char* name : known)
            if (*icon == QLatin1String(name)) return *icon;
    return QStringLiteral("task_alt");
}

}  // namespace hm
