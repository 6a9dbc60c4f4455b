#include "data/models/quotes/workflow_email_template.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

WorkflowEmailTemplate WorkflowEmailTemplate::fromJson(const Json& json) {
    const JsonReader r(json);
    using Kind = JsonReader::Kind;
    WorkflowEmailTemplate t;
    t.id = r.text("id");
    r.expect("company_id", Kind::text);
    t.name = r.text("name");
    t.slug = r.text("slug");
    t.subject = r.text("subject");
    t.bodyHtml = r.text("body_html");
    t.bodyText = r.optText("body_text");
    t.triggerEvent = r.text("trigger_event");
    // The placeholders the template may use: checked, not kept.
    r.expect("available_variables", Kind::object);
    t.isActive = r.flag("is_active", true);
    t.isSystem = r.flag("is_system", false);
    t.sortOrder = r.wholeIntOr("sort_order", 0);
    t.replyToMode = r.optText("reply_to_mode");
    t.replyToEmail = r.optText("reply_to_email");
    t.createdAt = r.optDate("created_at");
    r.expect("updated_at", Kind::isoDate);
    return t;
}

Json WorkflowEmailTemplate::toJson() const {
    JsonWriter w;
    w.put("name", name).put("subject", subject).put("body_html", bodyHtml);
    if (bodyText) w.put("body_text", *bodyText);
    w.put("trigger_event", triggerEvent).put("is_active", isActive).put("sort_order", sortOrder);
    if (replyToMode) w.put("reply_to_mode", *replyToMode);
    if (replyToEmail) w.put("reply_to_email", *replyToEmail);
    return w.take();
}

WorkflowEmailTemplateOption WorkflowEmailTemplateOption::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.text("slug"), r.text("name"), r.textOr("trigger_event", QString())};
}

}  // namespace hm
