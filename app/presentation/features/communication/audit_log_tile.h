#pragma once

#include <QFrame>
#include <optional>

#include "data/json/json_value.h"
#include "data/models/audit_log.h"

namespace hm {

// One entry of an audit trail: which record was created, changed or deleted, by whom and when, and for a
// change each field with its old and new value. Takes no input.
class AuditLogTile : public QFrame {
public:
    explicit AuditLogTile(const AuditLog& log, QWidget* parent = nullptr);

    // "billing_email" reads "Billing email".
    static QString fieldName(const QString& key);
    // No value or empty text reads "—"; anything else its text form.
    static QString valueText(const std::optional<JsonValue>& value);
    static QString eventLabel(const std::optional<QString>& event, const std::optional<QString>& description);
    static QString subjectTypeLabel(const QString& subjectType);
    static QString title(const AuditLog& log);
};

}  // namespace hm
