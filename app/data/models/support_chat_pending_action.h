#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"

namespace hm {

enum class SupportChatPendingActionStatus { pending, executed, cancelled, expired, failed };

template <>
struct EnumTraits<SupportChatPendingActionStatus> {
    static constexpr std::string_view typeName = "SupportChatPendingActionStatus";
    static constexpr std::array entries{
        EnumEntry<SupportChatPendingActionStatus>{SupportChatPendingActionStatus::pending, "pending",
                                                  "pending"},
        EnumEntry<SupportChatPendingActionStatus>{SupportChatPendingActionStatus::executed, "executed",
                                                  "executed"},
        EnumEntry<SupportChatPendingActionStatus>{SupportChatPendingActionStatus::cancelled, "cancelled",
                                                  "cancelled"},
        EnumEntry<SupportChatPendingActionStatus>{SupportChatPendingActionStatus::expired, "expired",
                                                  "expired"},
        EnumEntry<SupportChatPendingActionStatus>{SupportChatPendingActionStatus::failed, "failed", "failed"},
    };
};

struct SupportChatActionDetail {
    QString label;
    QString value;
};

// An action the assistant proposes and the user confirms or cancels.
class SupportChatPendingAction {
public:
    QString id;
    SupportChatPendingActionStatus status = SupportChatPendingActionStatus::pending;
    QString summary;
    std::vector<SupportChatActionDetail> details;
    std::optional<DateTime> expiresAt;  // UTC
    std::optional<QString> error;

    // From one tool call's metadata; nothing when the id or summary is blank or the status unknown.
    static std::optional<SupportChatPendingAction> fromMetadata(const Json& metadata);
    // A pending action whose expiry lies before `now`; it keeps the status pending.
    bool isExpiredNow(const DateTime& now) const;
};

}  // namespace hm
