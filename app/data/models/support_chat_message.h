#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/support_chat_session.h"

namespace hm {

enum class SupportChatMessageRole { user, assistant, system, toolResult };

template <>
struct EnumTraits<SupportChatMessageRole> {
    static constexpr std::string_view typeName = "SupportChatMessageRole";
    static constexpr std::array entries{
        EnumEntry<SupportChatMessageRole>{SupportChatMessageRole::user, "user", "user"},
        EnumEntry<SupportChatMessageRole>{SupportChatMessageRole::assistant, "assistant", "assistant"},
        EnumEntry<SupportChatMessageRole>{SupportChatMessageRole::system, "system", "system"},
        EnumEntry<SupportChatMessageRole>{SupportChatMessageRole::toolResult, "toolResult", "tool_result"},
    };
};

struct SupportChatMessage {
    QString id;
    QString sessionId;
    SupportChatMessageRole role = SupportChatMessageRole::user;
    std::optional<QString> content;
    std::vector<JsonValue> attachments;  // raw objects
    std::optional<JsonValue> toolCall;   // kept unchanged, whatever its kind
    std::optional<QString> createdTicketId;
    std::optional<QString> createdTicketNumber;
    bool isAiGenerated = false;
    bool wasOffTopic = false;
    bool wasBlockedPattern = false;
    bool isStreaming = false;
    std::optional<DateTime> createdAt;

    static SupportChatMessage fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const SupportChatMessage&) const = default;
};

// A session and its messages as the support chat answers deliver them under "data".
class SupportChatSessionBundle {
public:
    std::optional<SupportChatSession> session;
    std::vector<SupportChatMessage> messages;

    // Reads the object under "data": "session" when it is an object, "messages" element by element.
    static SupportChatSessionBundle fromData(const Json& data);
};

}  // namespace hm
