#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/network/json_value.h"

namespace hm {

// One queued field write. Its id is also the idempotency key of every send, so it is made before the
// first attempt and stored with the operation.
struct PendingOperation {
    QString id;
    QString type = QStringLiteral("field");
    Json data = Json::object();
    QDateTime createdAt;
    int retryCount = 0;
    QString state = QStringLiteral("pending");
    std::optional<Json> result;
    std::optional<Json> conflict;
    std::optional<QString> errorCode;
    std::optional<QString> errorMessage;

    // A fresh operation with a random version-4 UUID (lowercase, 36 characters) as id.
    static PendingOperation create(Json data);

    Json toJson() const;
    // Throws std::invalid_argument when the value is not a map or lacks "id", "type" or "createdAt".
    static PendingOperation fromJson(const Json& json);
};

}  // namespace hm
