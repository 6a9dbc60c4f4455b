#include "data/models/quotes/quote_approval_history.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

QuoteApprovalHistory QuoteApprovalHistory::fromJson(const Json& json) {
    const JsonReader r(json);
    QuoteApprovalHistory h;
    h.id = r.text("id");
    h.quoteId = r.text("quote_id");
    h.userId = r.optId("user_id");
    h.clientId = r.optText("client_id");
    h.actorType = r.enumOr("actor_type", ActorType::user);
    h.actorName = r.optText("actor_name");
    h.action = r.enumValue<ApprovalAction>("action");
    h.actionLabel = r.optText("action_label");
    h.comment = r.optText("comment");
    h.metadata = r.optObject("metadata");
    h.recipientEmail = r.optText("recipient_email");
    h.ipAddress = r.optText("ip_address");
    h.createdAt = r.optDate("created_at");
    h.updatedAt = r.optDate("updated_at");
    h.user = r.optRecord<User>("user");
    h.client = r.optObject("client");
    return h;
}

Json QuoteApprovalHistory::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("quote_id", quoteId)
        .put("user_id", userId)
        .put("client_id", clientId)
        .put("actor_type", actorType)
        .put("actor_name", actorName)
        .put("action", action)
        .put("action_label", actionLabel)
        .put("comment", comment)
        .put("metadata", metadata)
        .put("recipient_email", recipientEmail)
        .put("ip_address", ipAddress)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("user", user)
        .put("client", client)
        .take();
}

}  // namespace hm
