#include "data/models/app_notification.h"

#include "core/time/clock.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

// The first present value, read as text, among `inner` keys then top-level keys.
std::optional<QString> firstId(const JsonReader& inner, std::initializer_list<std::string_view> innerKeys,
                               const JsonReader& top, std::initializer_list<std::string_view> topKeys) {
    for (auto key : innerKeys)
        if (auto v = inner.optId(key)) return v;
    for (auto key : topKeys)
        if (auto v = top.optId(key)) return v;
    return std::nullopt;
}

}  // namespace

AppNotification AppNotification::fromJson(const Json& json) {
    const JsonReader r(json);
    const std::optional<JsonValue> dataObject = r.optObject("data");
    const Json emptyObject = Json::object();
    const JsonReader inner(dataObject ? dataObject->get() : emptyObject);

    AppNotification n;
    n.id = r.idOr("id", {});
    n.userId = r.optId("userId").value_or(r.idOr("user_id", {}));
    n.type = notificationTypeFromBackend(inner.has("type") ? inner.optId("type") : r.optId("type"));
    n.title = inner.optText("title").value_or(r.textOr("title", {}));
    if (auto m = inner.optText("message"))
        n.message = *m;
    else if (auto top = r.optText("message"))
        n.message = *top;
    else
        n.message = r.textOr("body", {});

    for (auto key : {"createdAt", "created_at", "eventAt", "event_at"}) r.expect(key, JsonReader::Kind::text);
    if (auto created = r.optDate("createdAt"))
        n.createdAt = *created;
    else if (auto createdSnake = r.optDate("created_at"))
        n.createdAt = *createdSnake;
    else
        n.createdAt = DateTime::fromQDateTime(Clock::instance().now());

    // The event time is a hint for the list; a malformed one is dropped rather than losing the entry.
    const std::string_view eventKey = r.has("eventAt") ? "eventAt" : "event_at";
    n.eventAt = r.lenientDate(eventKey);

    if (auto flag = r.optFlag("read"))
        n.read = *flag;
    else
        n.read = r.has("read_at");

    n.pieceId = firstId(inner, {"piece_id"}, r, {"pieceId", "piece_id"});
    n.companyId = firstId(inner, {"company_id"}, r, {"companyId", "company_id"});
    n.conversationId = firstId(inner, {"conversation_id"}, r, {"conversationId", "conversation_id"});
    n.projectId = firstId(inner, {"project_id"}, r, {"projectId", "project_id"});
    n.quoteId = firstId(inner, {"quote_id"}, r, {"quoteId", "quote_id"});
    n.invoiceId = firstId(inner, {"invoice_id"}, r, {"invoiceId", "invoice_id"});
    n.activityId = firstId(inner, {"activity_id", "remindable_id"}, r, {"activityId", "activity_id"});
    n.imageUrl = r.optText("imageUrl");
    if (!n.imageUrl) n.imageUrl = r.optText("image_url");
    if (dataObject && !dataObject->get().empty()) n.data = dataObject;
    return n;
}

Json AppNotification::toJson() const {
    JsonWriter w;
    w.put("id", id)
        .put("userId", userId)
        .put("type", type)
        .put("title", title)
        .put("message", message)
        .put("createdAt", createdAt)
        .put("read", read);
    auto putIfPresent = [&w](std::string_view key, const std::optional<QString>& value) {
        if (value) w.put(key, *value);
    };
    putIfPresent("pieceId", pieceId);
    putIfPresent("companyId", companyId);
    putIfPresent("conversationId", conversationId);
    putIfPresent("projectId", projectId);
    putIfPresent("quoteId", quoteId);
    putIfPresent("invoiceId", invoiceId);
    putIfPresent("activityId", activityId);
    putIfPresent("imageUrl", imageUrl);
    if (data) w.put("data", *data);
    return w.take();
}

AppNotification AppNotification::copyWith(std::optional<bool> readValue) const {
    AppNotification copy = *this;
    if (readValue) copy.read = *readValue;
    return copy;
}

}  // namespace hm
