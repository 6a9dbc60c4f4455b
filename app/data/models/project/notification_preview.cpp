#include "data/models/project/notification_preview.h"

#include "data/json/json.h"
#include "data/json/json_read_error.h"
#include "data/json/json_reader.h"

namespace hm {

NotificationPreview NotificationPreview::fromJson(const Json& json) {
    const JsonReader r(json);
    NotificationPreview preview;
    preview.type = r.text("type");
    preview.templateId = r.optText("template_id");
    const Json* previews = r.find("previews");
    if (!previews || !previews->is_object())
        throw JsonReadError(JsonReadError::Kind::type, "previews", "expected an object");
    preview.previews = JsonValue(*previews);
    return preview;
}

std::optional<QString> NotificationPreview::channelText(const char* channel, const char* key) const {
    const Json& all = previews.get();
    if (!all.is_object() || !all.contains(channel)) return std::nullopt;
    const Json& entry = all.at(channel);
    if (!entry.is_object()) throw JsonReadError(JsonReadError::Kind::type, channel, "expected an object");
    if (!entry.contains(key)) return std::nullopt;
    const Json& value = entry.at(key);
    if (!value.is_string()) throw JsonReadError(JsonReadError::Kind::type, key, "expected a text");
    return QString::fromStdString(value.get<std::string>());
}

std::optional<QString> NotificationPreview::emailSubject() const {
    return channelText("email", "subject");
}

std::optional<QString> NotificationPreview::emailHtml() const {
    return channelText("email", "html");
}

std::optional<QString> NotificationPreview::inAppTitle() const {
    return channelText("in_app", "title");
}

std::optional<QString> NotificationPreview::inAppMessage() const {
    return channelText("in_app", "message");
}

std::optional<QString> NotificationPreview::pushTitle() const {
    return channelText("push", "title");
}

std::optional<QString> NotificationPreview::pushBody() const {
    return channelText("push", "body");
}

}  // namespace hm
