#include "data/models/integration/webhook.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

Webhook Webhook::fromJson(const Json& json) {
    const JsonReader r(json);
    Webhook w;
    w.id = r.id("id");
    w.name = r.text("name");
    w.url = r.text("url");
    w.events = r.textList("events");
    w.status = r.textOr("status", w.status);
    w.consecutiveFailures = r.truncIntOr("consecutive_failures", 0);
    w.lastSuccessAt = r.optDate("last_success_at");
    w.lastFailureAt = r.optDate("last_failure_at");
    w.createdAt = r.optDate("created_at");
    w.updatedAt = r.optDate("updated_at");
    return w;
}

Json Webhook::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("url", url)
        .put("events", events)
        .put("status", status)
        .put("consecutive_failures", consecutiveFailures)
        .put("last_success_at", lastSuccessAt)
        .put("last_failure_at", lastFailureAt)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

WebhookEvent WebhookEvent::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("event"), r.text("description")};
}

Json WebhookEvent::toJson() const {
    return JsonWriter().put("event", event).put("description", description).take();
}

WebhookCreateResult WebhookCreateResult::fromJson(const Json& json) {
    const JsonReader r(json);
    WebhookCreateResult w;
    w.id = r.id("id");
    w.name = r.text("name");
    w.url = r.text("url");
    w.events = r.textList("events");
    w.status = r.textOr("status", w.status);
    w.secret = r.optText("secret");
    return w;
}

Json WebhookCreateResult::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("url", url)
        .put("events", events)
        .put("status", status)
        .put("secret", secret)
        .take();
}

WebhookDelivery WebhookDelivery::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("id"),
            r.text("event"),
            r.text("status"),
            r.truncIntOr("attempts", 0),
            r.optTruncInt("response_status"),
            r.optText("error"),
            r.optDate("created_at"),
            r.optDate("delivered_at")};
}

Json WebhookDelivery::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("event", event)
        .put("status", status)
        .put("attempts", attempts)
        .put("response_status", responseStatus)
        .put("error", error)
        .put("created_at", createdAt)
        .put("delivered_at", deliveredAt)
        .take();
}

}  // namespace hm
