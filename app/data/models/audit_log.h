#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// One changed field of an audit entry.
struct AuditChange {
    QString field;
    std::optional<JsonValue> oldValue;  // absent when "old" has no such key
    std::optional<JsonValue> newValue;
};

// One entry of the backend's audit trail: who did what to which record.
class AuditLog {
public:
    QString id;
    std::optional<QString> event;  // "created", "updated", "deleted", "soft_deleted"
    std::optional<QString> description;
    QString subjectType;
    std::optional<QString> subjectLabel;
    std::optional<QString> causerName;
    std::optional<JsonValue> properties;  // "attributes" (new values) and "old" (previous values)
    DateTime createdAt;

    static AuditLog fromJson(const Json& json);

    bool isCreated() const { return event == QStringLiteral("created"); }
    // The attributes whose value differs from the old one, in the attributes' order; none for a creation.
    std::vector<AuditChange> changes() const;
};

}  // namespace hm
