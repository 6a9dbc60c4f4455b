#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// A contract sent to a client for signature, made for one job from a template.
struct Contract {
    QString id;
    QString projectId;
    QString clientId;
    std::optional<QString> number;
    QString title;
    QString bodyHtml;                          // HTML; shown only in a view without scripts or remote loads
    QString status = QStringLiteral("draft");  // "draft", "sent", "viewed", "signed", "expired"
    std::optional<DateTime> sentAt;
    std::optional<DateTime> viewedAt;
    std::optional<DateTime> signedAt;
    std::optional<DateTime> expiresAt;
    std::optional<QString> signedByName;
    std::optional<QString> signedByEmail;
    bool hasSignedPdf = false;
    std::optional<JsonValue> project;
    std::optional<JsonValue> client;
    std::optional<DateTime> createdAt;

    static Contract fromJson(const Json& json);
};

}  // namespace hm
