#include "data/models/support_ticket.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

TicketMessageUser TicketMessageUser::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("name"), r.flag("is_admin", false)};
}

Json TicketMessageUser::toJson() const {
    return JsonWriter().put("name", name).put("is_admin", isAdmin).take();
}

TicketAttachment TicketAttachment::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),
            r.text("filename"),
            r.optText("size"),
            r.flag("is_image", false),
            r.optText("uploaded_by"),
            r.optDate("created_at")};
}

Json TicketAttachment::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("filename", filename)
        .put("size", size)
        .put("is_image", isImage)
        .put("uploaded_by", uploadedBy)
        .put("created_at", createdAt)
        .take();
}

TicketMessage TicketMessage::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.text("message"), r.optRecord<TicketMessageUser>("user"),
            r.listOf<TicketAttachment>("attachments"), r.optDate("created_at")};
}

Json TicketMessage::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("message", message)
        .put("user", user)
        .put("attachments", attachments)
        .put("created_at", createdAt)
        .take();
}

TicketAssignee TicketAssignee::fromJson(const Json& json) {
    return {JsonReader(json).text("name")};
}

Json TicketAssignee::toJson() const {
    return JsonWriter().put("name", name).take();
}

TicketBugMetadata TicketBugMetadata::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.optText("steps_to_reproduce"), r.optText("system_module"), r.optText("expected_behavior"),
            r.optText("actual_behavior")};
}

Json TicketBugMetadata::toJson() const {
    return JsonWriter()
        .put("steps_to_reproduce", stepsToReproduce)
        .put("system_module", systemModule)
        .put("expected_behavior", expectedBehavior)
        .put("actual_behavior", actualBehavior)
        .take();
}

SupportTicket SupportTicket::fromJson(const Json& json) {
    const JsonReader r(json);
    SupportTicket t;
    t.id = r.text("id");
    t.ticketNumber = r.text("ticket_number");
    t.subject = r.text("subject");
    t.description = r.optText("description");
    t.category = r.enumValue<TicketCategory>("category");
    t.priority = r.enumValue<TicketPriority>("priority");
    t.status = r.enumValue<TicketStatus>("status");
    t.assignedTo = r.optRecord<TicketAssignee>("assigned_to");
    t.messagesCount = r.truncIntOr("messages_count", 0);
    t.attachmentsCount = r.truncIntOr("attachments_count", 0);
    t.satisfactionRating = r.optTruncInt("satisfaction_rating");
    t.satisfactionComment = r.optText("satisfaction_comment");
    t.messages = r.optListOf<TicketMessage>("messages");
    t.attachments = r.optListOf<TicketAttachment>("attachments");
    t.metadata = r.optRecord<TicketBugMetadata>("metadata");
    t.createdAt = r.optDate("created_at");
    t.updatedAt = r.optDate("updated_at");
    return t;
}

Json SupportTicket::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("ticket_number", ticketNumber)
        .put("subject", subject)
        .put("description", description)
        .put("category", category)
        .put("priority", priority)
        .put("status", status)
        .put("assigned_to", assignedTo)
        .put("messages_count", messagesCount)
        .put("attachments_count", attachmentsCount)
        .put("satisfaction_rating", satisfactionRating)
        .put("satisfaction_comment", satisfactionComment)
        .put("messages", messages)
        .put("attachments", attachments)
        .put("metadata", metadata)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

bool SupportTicket::canRate() const {
    return (status == TicketStatus::resolved || status == TicketStatus::closed) && !satisfactionRating;
}

}  // namespace hm
