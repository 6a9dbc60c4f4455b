#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// One e-mail the backend sent for the company. `bodyHtml` is outside content: it is shown only in a view
// with scripts, remote loads and navigation turned off.
class EmailLog {
public:
    QString id;
    QString recipientEmail;
    std::optional<QString> subject;
    QString type;
    QString status;
    std::optional<QString> errorMessage;
    bool resendable = false;
    std::optional<JsonValue> metadata;
    std::optional<DateTime> sentAt;
    DateTime createdAt;
    std::optional<QString> bodyHtml;

    static EmailLog fromJson(const Json& json);
    // The English label of the type; unknown types show themselves.
    QString typeLabel() const;
    bool isFailed() const { return status == QStringLiteral("failed"); }
    bool isQueued() const { return status == QStringLiteral("queued"); }
};

}  // namespace hm
