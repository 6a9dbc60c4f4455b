#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/project/activity_preview_item.h"

namespace hm {

// A recipient the stage proposes, ticked or not.
struct EmailRecipient {
    QString email;
    bool on = true;
    static EmailRecipient fromJson(const Json& json);
};

struct EmailNotificationInfo {
    std::optional<QString> clientEmail;
    std::optional<QString> clientName;
    std::vector<EmailRecipient> recipients;
    static EmailNotificationInfo fromJson(const Json& json);
};

struct SendEmailInfo {
    std::optional<QString> templateId;
    std::optional<QString> subject;
    std::optional<QString> recipientEmail;
    std::vector<EmailRecipient> recipients;
    static SendEmailInfo fromJson(const Json& json);
};

struct NotifyTeamRecipient {
    QString memberId;
    QString name;
    bool on = true;
    static NotifyTeamRecipient fromJson(const Json& json);
};

struct NotifyTeamInfo {
    std::vector<NotifyTeamRecipient> recipients;
    static NotifyTeamInfo fromJson(const Json& json);
};

struct ReviewRequestInfo {
    qint64 delayHours = 24;
    std::vector<EmailRecipient> recipients;
    static ReviewRequestInfo fromJson(const Json& json);
};

struct UpdateFieldInfo {
    QString field;
    std::optional<JsonValue> value;
    QString label;  // the field's key, else "Unknown", when the backend names none
    static UpdateFieldInfo fromJson(const Json& json);
};

struct SendContractInfo {
    std::optional<QString> contractTemplateId;
    std::optional<QString> emailTemplateSlug;
    std::vector<EmailRecipient> recipients;
    static SendContractInfo fromJson(const Json& json);
};

struct TaskPreviewInfo {
    QString title = QStringLiteral("Untitled task");
    std::optional<QString> priority;
    std::optional<QString> dueDate;
    static TaskPreviewInfo fromJson(const Json& json);
};

struct DepositRequestInfo {
    double amount = 0;
    std::optional<QString> quoteNumber;
    bool notifyClient = true;
    std::optional<QString> clientEmail;
    static DepositRequestInfo fromJson(const Json& json);
};

struct QuoteInfo {
    bool hasQuote = false;
    std::optional<QString> quoteNumber;
    std::optional<double> quoteTotal;
    std::optional<QString> quoteStatus;
    static QuoteInfo fromJson(const Json& json);
};

// What a stage's automatic actions would do for one job, as the backend previews it. A present object
// means the stage has that action configured, whatever its own "enabled" says. Any key of the wrong kind
// fails the whole read.
struct StageTransitionPreview {
    std::optional<EmailNotificationInfo> emailNotification;
    std::optional<SendEmailInfo> sendEmail;
    std::optional<NotifyTeamInfo> notifyTeam;
    std::vector<ActivityPreviewItem> scheduledActivities;
    std::optional<ReviewRequestInfo> reviewRequest;
    std::vector<UpdateFieldInfo> updateFields;
    std::optional<SendContractInfo> sendContract;
    std::vector<TaskPreviewInfo> tasks;
    std::optional<DepositRequestInfo> depositRequest;
    std::optional<QuoteInfo> quoteInfo;

    static StageTransitionPreview fromJson(const Json& json);
};

// The drive from the company's facility to the job; `available` false when it could not be worked out.
struct ProjectTravelInfo {
    bool available = false;
    std::optional<qint64> durationMinutes;
    std::optional<QString> durationText;
    std::optional<double> distanceMiles;
    std::optional<double> distanceKm;
    std::optional<QString> facilityName;

    static ProjectTravelInfo fromJson(const Json& json);
};

}  // namespace hm
