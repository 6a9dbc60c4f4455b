#include "data/models/project/project_pending_warning.h"

#include "data/json/json_reader.h"

namespace hm {

namespace {

std::optional<DateTime> textDate(const JsonReader& r, std::string_view key) {
    const std::optional<QString> text = r.optText(key);
    return text ? DateTime::parseIso8601(*text) : std::nullopt;
}

template <typename T>
std::optional<T> recordIfObject(const JsonReader& r, std::string_view key) {
    const Json* value = r.find(key);
    return value && value->is_object() ? std::optional<T>(T::fromJson(*value)) : std::nullopt;
}

}  // namespace

PendingActionAddress PendingActionAddress::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.optText("address"),      r.optText("city"),      r.optText("state"),
            r.optText("zip_code"),     r.optText("formatted"), r.optText("contact_name"),
            r.optText("contact_phone")};
}

PendingActionContact PendingActionContact::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.optText("email"), r.optText("phone"), r.optText("cell"),    r.optText("address"),
            r.optText("city"),  r.optText("state"), r.optText("zip_code")};
}

PendingActionDates PendingActionDates::fromJson(const Json& json) {
    const JsonReader r(json);
    return {textDate(r, "created_at"), textDate(r, "stage_changed_at"),
            textDate(r, "scheduled_installation_at")};
}

ProjectPendingWarning ProjectPendingWarning::fromJson(const Json& json) {
    const JsonReader r(json);
    ProjectPendingWarning w;
    w.projectId = r.text("project_id");
    w.projectName = r.optText("project_name");
    w.clientName = r.optText("client_name");
    w.stageName = r.optText("stage_name");
    w.stageColor = r.optText("stage_color");
    w.warnings = r.optListOf<StageWarning>("warnings");
    w.address = recordIfObject<PendingActionAddress>(r, "address");
    w.clientContact = recordIfObject<PendingActionContact>(r, "client_contact");
    w.dates = recordIfObject<PendingActionDates>(r, "dates");
    return w;
}

}  // namespace hm
