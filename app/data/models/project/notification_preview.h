#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// A notification rendered by the backend for one stage action, one entry per channel ("email", "in_app",
// "push"). The getters give nothing for a missing channel or key, and fail for a channel that is no object
// or a value that is no text.
struct NotificationPreview {
    QString type;
    std::optional<QString> templateId;
    JsonValue previews;  // always an object

    static NotificationPreview fromJson(const Json& json);

    std::optional<QString> emailSubject() const;
    std::optional<QString> emailHtml() const;
    std::optional<QString> inAppTitle() const;
    std::optional<QString> inAppMessage() const;
    std::optional<QString> pushTitle() const;
    std::optional<QString> pushBody() const;

private:
    std::optional<QString> channelText(const char* channel, const char* key) const;
};

}  // namespace hm
