#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"

namespace hm {

enum class TicketStatus { open, inProgress, waitingCustomer, waitingInternal, resolved, closed };
enum class TicketPriority { low, medium, high, urgent };
enum class TicketCategory { technical, billing, featureRequest, bugReport, account, general, other };

template <>
struct EnumTraits<TicketStatus> {
    static constexpr std::string_view typeName = "TicketStatus";
    static constexpr std::array entries{
        EnumEntry<TicketStatus>{TicketStatus::open, "open", "open"},
        EnumEntry<TicketStatus>{TicketStatus::inProgress, "inProgress", "in_progress"},
        EnumEntry<TicketStatus>{TicketStatus::waitingCustomer, "waitingCustomer", "waiting_customer"},
        EnumEntry<TicketStatus>{TicketStatus::waitingInternal, "waitingInternal", "waiting_internal"},
        EnumEntry<TicketStatus>{TicketStatus::resolved, "resolved", "resolved"},
        EnumEntry<TicketStatus>{TicketStatus::closed, "closed", "closed"},
    };
};

template <>
struct EnumTraits<TicketPriority> {
    static constexpr std::string_view typeName = "TicketPriority";
    static constexpr std::array entries{
        EnumEntry<TicketPriority>{TicketPriority::low, "low", "low"},
        EnumEntry<TicketPriority>{TicketPriority::medium, "medium", "medium"},
        EnumEntry<TicketPriority>{TicketPriority::high, "high", "high"},
        EnumEntry<TicketPriority>{TicketPriority::urgent, "urgent", "urgent"},
    };
};

template <>
struct EnumTraits<TicketCategory> {
    static constexpr std::string_view typeName = "TicketCategory";
    static constexpr std::array entries{
        EnumEntry<TicketCategory>{TicketCategory::technical, "technical", "technical"},
        EnumEntry<TicketCategory>{TicketCategory::billing, "billing", "billing"},
        EnumEntry<TicketCategory>{TicketCategory::featureRequest, "featureRequest", "feature_request"},
        EnumEntry<TicketCategory>{TicketCategory::bugReport, "bugReport", "bug_report"},
        EnumEntry<TicketCategory>{TicketCategory::account, "account", "account"},
        EnumEntry<TicketCategory>{TicketCategory::general, "general", "general"},
        EnumEntry<TicketCategory>{TicketCategory::other, "other", "other"},
    };
};

struct TicketMessageUser {
    QString name;
    bool isAdmin = false;  // a message of the service's support staff

    static TicketMessageUser fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TicketMessageUser&) const = default;
};

struct TicketAttachment {
    QString id;
    QString filename;
    std::optional<QString> size;  // as the backend words it
    bool isImage = false;
    std::optional<QString> uploadedBy;
    std::optional<DateTime> createdAt;

    static TicketAttachment fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TicketAttachment&) const = default;
};

struct TicketMessage {
    QString id;
    QString message;
    std::optional<TicketMessageUser> user;
    std::vector<TicketAttachment> attachments;
    std::optional<DateTime> createdAt;

    static TicketMessage fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TicketMessage&) const = default;
};

struct TicketAssignee {
    QString name;

    static TicketAssignee fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TicketAssignee&) const = default;
};

// The bug-report details of a ticket.
struct TicketBugMetadata {
    std::optional<QString> stepsToReproduce;
    std::optional<QString> systemModule;
    std::optional<QString> expectedBehavior;
    std::optional<QString> actualBehavior;

    static TicketBugMetadata fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TicketBugMetadata&) const = default;
};

// A request a user of the company raises with the operator of the service.
struct SupportTicket {
    QString id;
    QString ticketNumber;
    QString subject;
    std::optional<QString> description;
    TicketCategory category = TicketCategory::general;
    TicketPriority priority = TicketPriority::medium;
    TicketStatus status = TicketStatus::open;
    std::optional<TicketAssignee> assignedTo;
    qint64 messagesCount = 0;
    qint64 attachmentsCount = 0;
    std::optional<qint64> satisfactionRating;
    std::optional<QString> satisfactionComment;
    std::optional<std::vector<TicketMessage>> messages;        // absent differs from empty
    std::optional<std::vector<TicketAttachment>> attachments;  // absent differs from empty
    std::optional<TicketBugMetadata> metadata;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static SupportTicket fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const SupportTicket&) const = default;

    // A resolved or closed ticket that has no rating yet.
    bool canRate() const;
};

}  // namespace hm
