#include "data/models/scheduling/company_activity_type.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

CompanyActivityType CompanyActivityType::fromJson(const Json& json) {
    const JsonReader r(json);
    CompanyActivityType t;
    t.id = r.id("id");
    t.key = r.text("key");
    t.name = r.text("name");
    t.colorHex = r.textOr("color_hex", t.colorHex);
    t.iconName = r.textOr("icon_name", t.iconName);
    t.defaultDurationMinutes = r.truncIntOr("default_duration_minutes", 60);
    t.tracksTime = r.flag("tracks_time", true);
    t.requiresTravel = r.flag("requires_travel", true);
    t.defaultAssigneeId = r.optTruncInt("default_assignee_id");
    t.defaultAssigneeName = r.optText("default_assignee_name");
    // Any value is accepted here: a list gives its elements' text forms, anything else no types.
    if (const Json* counts = r.find("counts_as"); counts && counts->is_array())
        for (const Json& element : *counts) t.countsAs << JsonReader::textForm(element);
    t.sortOrder = r.truncIntOr("sort_order", 0);
    t.isActive = r.flag("is_active", true);
    return t;
}

Json CompanyActivityType::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("key", key)
        .put("name", name)
        .put("color_hex", colorHex)
        .put("icon_name", iconName)
        .put("default_duration_minutes", defaultDurationMinutes)
        .put("tracks_time", tracksTime)
        .put("requires_travel", requiresTravel)
        .put("default_assignee_id", defaultAssigneeId)
        .put("default_assignee_name", defaultAssigneeName)
        .put("counts_as", countsAs)
        .put("sort_order", sortOrder)
        .put("is_active", isActive)
        .take();
}

quint32 CompanyActivityType::color() const {
    QString rest = colorHex;
    const qsizetype hash = rest.indexOf(QLatin1Char('#'));
    if (hash >= 0) rest.remove(hash, 1);
    QString digits = rest.trimmed();
    bool negative = false;
    if (digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-'))) {
        negative = digits.startsWith(QLatin1Char('-'));
        digits = digits.mid(1);
    }
    bool ok =
        !digits.isEmpty() && !digits.startsWith(QLatin1Char('+')) && !digits.startsWith(QLatin1Char('-'));
    const quint64 value = ok ? digits.toULongLong(&ok, 16) : 0;
    if (!ok) return 0xFF607D8B;
    const quint32 low = static_cast<quint32>(negative ? (~value + 1) : value);
    return rest.size() == 6 ? (0xFF000000u | low) : low;
}

const QStringList& CompanyActivityType::iconNames() {
    static const QStringList names =
        QStringLiteral(
            "person_add people person contacts groups support_agent handshake emoji_people folder assignment "
            "task_alt pending_actions checklist fact_check rule playlist_add_check architecture "
            "design_services "
            "engineering construction precision_manufacturing handyman build hardware home_repair_service "
            "carpenter straighten grid_view square_foot content_cut local_shipping inventory inventory_2 "
            "move_to_inbox warehouse forklift request_quote payments receipt receipt_long attach_money "
            "credit_card account_balance check_circle done_all verified thumb_up celebration star "
            "emoji_events "
            "cancel block sentiment_dissatisfied report_problem error do_not_disturb schedule event "
            "calendar_today timer update history alarm email phone chat notifications campaign "
            "mark_email_read send settings flag bookmark label push_pin lightbulb visibility lock "
            "shopping_cart pending")
            .split(QLatin1Char(' '));
    return names;
}

QString CompanyActivityType::icon() const {
    return iconNames().contains(iconName) ? iconName : QStringLiteral("event");
}

}  // namespace hm
