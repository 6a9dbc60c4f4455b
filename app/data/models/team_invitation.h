#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/models/team_member.h"

namespace hm {

// A company the signed-in user belongs to, as the company switcher lists it.
struct UserCompany {
    QString id;
    QString name;
    std::optional<QString> tradeName;
    std::optional<QString> logo;
    QString role;  // the role's JSON value as plain text
    bool isCurrent = false;

    static UserCompany fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const UserCompany&) const = default;
};

// An invitation by e-mail that has not been accepted yet.
struct TeamInvitation {
    QString id;
    QString companyId;
    QString email;
    QString role;  // the role's JSON value as plain text
    DateTime expiresAt;
    std::optional<DateTime> createdAt;
    std::optional<QString> invitedBy;

    static TeamInvitation fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TeamInvitation&) const = default;
};

enum class InvitationType { added, invited };

template <>
struct EnumTraits<InvitationType> {
    static constexpr std::string_view typeName = "InvitationType";
    static constexpr std::array entries{
        EnumEntry<InvitationType>{InvitationType::added, "added", "added"},
        EnumEntry<InvitationType>{InvitationType::invited, "invited", "invited"},
    };
};

// The outcome of inviting someone, built by the company-team data source from the answer.
struct InvitationResult {
    InvitationType type = InvitationType::added;
    QString message;
    std::optional<TeamMember> member;
    std::optional<TeamInvitation> invitation;

    Json toJson() const;
    bool operator==(const InvitationResult&) const = default;
};

}  // namespace hm
