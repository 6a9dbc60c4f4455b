#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/user.h"

namespace hm {

// Who performed a step in a quote's life.
enum class ActorType { user, client, system };

template <>
struct EnumTraits<ActorType> {
    static constexpr std::string_view typeName = "ActorType";
    static constexpr std::array entries{
        EnumEntry<ActorType>{ActorType::user, "user", "user"},
        EnumEntry<ActorType>{ActorType::client, "client", "client"},
        EnumEntry<ActorType>{ActorType::system, "system", "system"},
    };
};

enum class ApprovalAction {
    created,
    submitted,
    approved,
    rejected,
    revisionRequested,
    sent,
    resent,
    acceptedByClient,
    rejectedByClient,
    viewed,
    followUpSent,
    expired,
    convertedToOrder,
};

template <>
struct EnumTraits<ApprovalAction> {
    using A = ApprovalAction;
    static constexpr std::string_view typeName = "ApprovalAction";
    static constexpr std::array entries{
        EnumEntry<A>{A::created, "created", "created"},
        EnumEntry<A>{A::submitted, "submitted", "submitted"},
        EnumEntry<A>{A::approved, "approved", "approved"},
        EnumEntry<A>{A::rejected, "rejected", "rejected"},
        EnumEntry<A>{A::revisionRequested, "revisionRequested", "revision_requested"},
        EnumEntry<A>{A::sent, "sent", "sent"},
        EnumEntry<A>{A::resent, "resent", "resent"},
        EnumEntry<A>{A::acceptedByClient, "acceptedByClient", "accepted_by_client"},
        EnumEntry<A>{A::rejectedByClient, "rejectedByClient", "rejected_by_client"},
        EnumEntry<A>{A::viewed, "viewed", "viewed"},
        EnumEntry<A>{A::followUpSent, "followUpSent", "follow_up_sent"},
        EnumEntry<A>{A::expired, "expired", "expired"},
        EnumEntry<A>{A::convertedToOrder, "convertedToOrder", "converted_to_order"},
    };
};

// A quote's internal approval state.
enum class QuoteApprovalStatus { pending, approved, rejected };

template <>
struct EnumTraits<QuoteApprovalStatus> {
    static constexpr std::string_view typeName = "QuoteApprovalStatus";
    static constexpr std::array entries{
        EnumEntry<QuoteApprovalStatus>{QuoteApprovalStatus::pending, "pending", "pending"},
        EnumEntry<QuoteApprovalStatus>{QuoteApprovalStatus::approved, "approved", "approved"},
        EnumEntry<QuoteApprovalStatus>{QuoteApprovalStatus::rejected, "rejected", "rejected"},
    };
};

// One step of a quote's timeline: who acted, what was done, an optional comment and metadata.
struct QuoteApprovalHistory {
    QString id;
    QString quoteId;
    std::optional<QString> userId;
    std::optional<QString> clientId;
    ActorType actorType = ActorType::user;
    std::optional<QString> actorName;
    ApprovalAction action = ApprovalAction::created;
    std::optional<QString> actionLabel;
    std::optional<QString> comment;
    std::optional<JsonValue> metadata;
    std::optional<QString> recipientEmail;
    std::optional<QString> ipAddress;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<User> user;
    // The client object as sent; the customer record of the CRM area reads it.
    std::optional<JsonValue> client;

    static QuoteApprovalHistory fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuoteApprovalHistory&) const = default;
};

}  // namespace hm
