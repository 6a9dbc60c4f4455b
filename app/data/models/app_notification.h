#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/notification_type.h"

namespace hm {

// One in-app notification as the notifications list shows it. The backend has written its keys in
// camel and snake case over time and sometimes nests them under "data"; reading accepts every form.
struct AppNotification {
    QString id;
    QString userId;
    NotificationType type = NotificationType::system;
    QString title;
    QString message;
    DateTime createdAt;
    std::optional<DateTime> eventAt;  // shown in place of createdAt when present
    bool read = false;
    std::optional<QString> pieceId;
    std::optional<QString> companyId;
    std::optional<QString> conversationId;
    std::optional<QString> projectId;
    std::optional<QString> quoteId;
    std::optional<QString> invoiceId;
    std::optional<QString> activityId;
    std::optional<QString> imageUrl;
    std::optional<JsonValue> data;  // an object with at least one entry, or absent

    static AppNotification fromJson(const Json& json);
    // The event time is not written.
    Json toJson() const;
    // Records are values: callers copy and assign the fields they change (marking read keeps eventAt).
    AppNotification copyWith(std::optional<bool> readValue) const;

    bool operator==(const AppNotification&) const = default;
};

}  // namespace hm
