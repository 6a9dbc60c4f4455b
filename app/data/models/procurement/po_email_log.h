#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// One sending of a purchase order to its supplier, as the backend logged it. Read-only: built from JSON
// only, never written back or compared.
struct POEmailLog {
    QString id;
    QString recipientEmail;
    std::optional<QStringList> ccEmails;  // each entry's text form
    std::optional<QString> subject;
    QString status = QStringLiteral("sent");  // the backend's delivery state
    std::optional<QString> errorMessage;
    std::optional<QString> bodyHtml;  // the HTML that was sent: show only in a sandboxed view
    std::optional<JsonValue> metadata;
    std::optional<DateTime> sentAt;
    DateTime createdAt;  // the moment of reading when the backend gives none

    static POEmailLog fromJson(const Json& json);

    // The sender from the metadata's "sent_by"; a value that is not text names nobody.
    std::optional<QString> sentByName() const;
    bool isSent() const { return status == QLatin1String("sent"); }
};

}  // namespace hm
