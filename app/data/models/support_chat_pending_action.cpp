#include "data/models/support_chat_pending_action.h"

#include "data/json/json_reader.h"

namespace hm {
namespace {

// The text form of a member, trimmed; missing or null reads as empty.
QString trimmedMember(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return QString();
    return JsonReader::textForm(*it).trimmed();
}

}  // namespace

std::optional<SupportChatPendingAction> SupportChatPendingAction::fromMetadata(const Json& metadata) {
    if (!metadata.is_object()) return std::nullopt;
    SupportChatPendingAction action;
    action.id = trimmedMember(metadata, "pending_action_id");
    action.summary = trimmedMember(metadata, "summary");
    if (action.id.isEmpty() || action.summary.isEmpty()) return std::nullopt;

    const auto status = metadata.find("status");
    const QString statusText =
        status == metadata.end() || status->is_null() ? QString() : JsonReader::textForm(*status);
    if (!statusText.isEmpty()) {
        const auto parsed = enumFromJsonValue<SupportChatPendingActionStatus>(statusText.toStdString());
        if (!parsed) return std::nullopt;
        action.status = *parsed;
    }

    const auto details = metadata.find("details");
    if (details != metadata.end() && details->is_array()) {
        for (const Json& row : *details) {
            if (!row.is_object()) continue;
            SupportChatActionDetail detail{trimmedMember(row, "label"), trimmedMember(row, "value")};
            if (!detail.label.isEmpty() && !detail.value.isEmpty())
                action.details.push_back(std::move(detail));
        }
    }

    const QString error = trimmedMember(metadata, "error");
    if (!error.isEmpty()) action.error = error;

    if (const auto expires = DateTime::parseIso8601(trimmedMember(metadata, "expires_at")))
        action.expiresAt = expires->toUtc();
    return action;
}

bool SupportChatPendingAction::isExpiredNow(const DateTime& now) const {
    return status == SupportChatPendingActionStatus::pending && expiresAt && expiresAt->isBefore(now);
}

}  // namespace hm
