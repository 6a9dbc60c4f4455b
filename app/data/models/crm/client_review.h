#pragma once

#include <QString>
#include <map>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

struct ClientInfo {
    QString id;
    QString name;
    std::optional<QString> email;

    static ClientInfo fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ClientInfo&) const = default;
};

struct ProjectInfo {
    QString id;
    QString name;

    static ProjectInfo fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ProjectInfo&) const = default;
};

struct ApproverInfo {
    QString id;
    QString name;

    static ApproverInfo fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ApproverInfo&) const = default;
};

struct SupportTicketInfo {
    QString id;
    QString ticketNumber;
    QString status;

    static SupportTicketInfo fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const SupportTicketInfo&) const = default;
};

// A client's star rating and comment on the company's work, moderated by the office.
struct ClientReview {
    QString id;
    qint64 rating = 0;
    std::optional<QString> ratingLabel;
    std::optional<QString> comment;
    std::optional<QString> clientName;
    std::optional<QString> clientEmail;
    std::optional<QString> clientId;
    std::optional<ClientInfo> client;
    std::optional<QString> projectId;
    std::optional<ProjectInfo> project;
    QString status;  // "pending", "approved" or "rejected"
    std::optional<QString> statusLabel;
    bool isApproved = false;
    bool isFeatured = false;
    bool isPositive = false;
    bool isNegative = false;
    std::optional<DateTime> approvedAt;
    std::optional<ApproverInfo> approvedBy;
    std::optional<QString> rejectionReason;
    bool googleInvited = false;
    bool googleClicked = false;
    std::optional<DateTime> googleInvitedAt;
    std::optional<DateTime> googleClickedAt;
    std::optional<QString> supportTicketId;
    std::optional<SupportTicketInfo> supportTicket;
    std::optional<QString> source;
    std::optional<QString> invitationId;
    DateTime createdAt;
    DateTime updatedAt;

    static ClientReview fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ClientReview&) const = default;

    // Only a pending review offers approve and reject.
    bool isPending() const { return status == QLatin1String("pending"); }
};

struct RatingDistribution {
    qint64 count = 0;
    double percentage = 0;  // share of all reviews, 0 to 100

    static RatingDistribution fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const RatingDistribution&) const = default;
};

struct GoogleStats {
    qint64 invited = 0;
    qint64 clicked = 0;
    double conversionRate = 0;

    static GoogleStats fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const GoogleStats&) const = default;
};

struct InvitationStats {
    qint64 total = 0;
    qint64 pending = 0;
    qint64 sent = 0;
    qint64 completed = 0;
    qint64 expired = 0;

    static InvitationStats fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const InvitationStats&) const = default;
};

// The figures of the reviews dashboard.
struct ClientReviewStatistics {
    qint64 total = 0;
    qint64 pending = 0;
    double average = 0;
    qint64 nps = 0;
    std::map<QString, RatingDistribution> distribution;  // star rating ("1" to "5") -> figures
    GoogleStats google;
    InvitationStats invitations;
    double conversionRate = 0;

    static ClientReviewStatistics fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ClientReviewStatistics&) const = default;
};

// The company's settings of review requests and of the reviews widget.
struct ReviewSettings {
    std::optional<QString> googlePlaceId;
    bool reviewRequestEnabled = true;
    qint64 reviewRequestDelayHours = 24;
    qint64 reviewMinimumRating = 4;  // the lowest rating invited to review on Google
    bool reviewAutoTicketEnabled = true;
    bool reviewWidgetEnabled = false;
    std::optional<QString> reviewCustomMessage;
    QString reviewWidgetTheme = QStringLiteral("light");
    std::optional<QString> googleReviewUrl;
    bool canRequestReview = false;
    std::optional<QString> reviewWidgetLayout;
    std::optional<qint64> reviewWidgetMaxReviews;
    std::optional<bool> reviewWidgetShowRating;
    std::optional<bool> reviewWidgetShowDate;
    std::optional<QString> reviewEmailSubject;

    static ReviewSettings fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ReviewSettings&) const = default;
};

// The filter of the review list; absent members do not filter.
struct ClientReviewFilter {
    std::optional<QString> clientId;
    std::optional<bool> featured;
    std::optional<bool> negativeOnly;
    std::optional<bool> positiveOnly;
    std::optional<qint64> rating;
    std::optional<QString> status;

    bool operator==(const ClientReviewFilter&) const = default;
};

}  // namespace hm
