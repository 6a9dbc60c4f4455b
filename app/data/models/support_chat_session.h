#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// A support chat session: with the assistant ("concierge") or with the service's staff ("human").
struct SupportChatSession {
    QString id;
    qint64 userId = 0;
    std::optional<QString> companyId;
    QString kind = QStringLiteral("concierge");
    bool aiEnabled = true;
    qint64 aiResponseCount = 0;
    bool assumedByAdmin = false;  // a staff member has taken the session over
    std::optional<QString> agentName;
    std::optional<DateTime> archivedAt;
    std::optional<DateTime> lastMessageAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static SupportChatSession fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const SupportChatSession&) const = default;
};

}  // namespace hm
