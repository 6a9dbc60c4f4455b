#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// The client's sign-off of one installation: accepted, or rejected with a reason.
struct InstallSignOff {
    QString id;
    QString companyId;
    QString projectId;
    QString clientId;
    QString scheduledActivityId;
    QString installSignOffTemplateId;
    std::optional<QString> number;
    QString title;
    QString bodyHtml;
    QString status = QStringLiteral("draft");
    std::optional<QString> acceptanceType;  // "accepted" or "rejected" once the client decided
    std::optional<QString> rejectionReason;
    bool satisfactionConfirmed = false;
    std::optional<DateTime> sentAt;
    std::optional<DateTime> viewedAt;
    std::optional<DateTime> signedAt;
    std::optional<DateTime> expiresAt;
    std::optional<QString> signedByName;
    bool hasPdf = false;
    bool hasSignedPdf = false;
    std::optional<QString> activityFileId;
    bool isSigned = false;
    bool isAccepted = false;
    bool canBeSigned = false;
    std::optional<QString> signingUrl;
    std::optional<JsonValue> project;
    std::optional<JsonValue> client;
    std::optional<JsonValue> scheduledActivity;
    std::optional<JsonValue> template_;
    std::optional<QString> createdBy;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static InstallSignOff fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const InstallSignOff&) const = default;

    // Rejected by the acceptance type, else by the status; exact matches.
    bool isRejected() const;
};

}  // namespace hm
