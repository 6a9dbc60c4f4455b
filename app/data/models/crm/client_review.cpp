#include "data/models/crm/client_review.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

namespace {

std::map<QString, RatingDistribution> requiredMap(const JsonReader& r, std::string_view key) {
    if (!r.has(key)) throw JsonReadError(JsonReadError::Kind::type, std::string(key), "a value is required");
    // Shown from five stars down whatever order the figures come in, so a sorted map serves.
    const auto figures = *r.optMapOf<RatingDistribution>(key);
    return {figures.begin(), figures.end()};
}

}  // namespace

ClientInfo ClientInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    ClientInfo i;
    i.id = r.idOr("id", QString());
    i.name = r.text("name");
    i.email = r.optText("email");
    return i;
}

Json ClientInfo::toJson() const {
    return JsonWriter().put("id", id).put("name", name).put("email", email).take();
}

ProjectInfo ProjectInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    ProjectInfo i;
    i.id = r.idOr("id", QString());
    i.name = r.text("name");
    return i;
}

Json ProjectInfo::toJson() const {
    return JsonWriter().put("id", id).put("name", name).take();
}

ApproverInfo ApproverInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    ApproverInfo i;
    i.id = r.idOr("id", QString());
    i.name = r.text("name");
    return i;
}

Json ApproverInfo::toJson() const {
    return JsonWriter().put("id", id).put("name", name).take();
}

SupportTicketInfo SupportTicketInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    SupportTicketInfo i;
    i.id = r.idOr("id", QString());
    i.ticketNumber = r.text("ticket_number");
    i.status = r.text("status");
    return i;
}

Json SupportTicketInfo::toJson() const {
    return JsonWriter().put("id", id).put("ticket_number", ticketNumber).put("status", status).take();
}

ClientReview ClientReview::fromJson(const Json& json) {
    const JsonReader r(json);
    ClientReview v;
    v.id = r.idOr("id", QString());
    v.rating = r.truncInt("rating");
    v.ratingLabel = r.optText("rating_label");
    v.comment = r.optText("comment");
    v.clientName = r.optText("client_name");
    v.clientEmail = r.optText("client_email");
    v.clientId = r.optId("client_id");
    v.client = r.optRecord<ClientInfo>("client");
    v.projectId = r.optId("project_id");
    v.project = r.optRecord<ProjectInfo>("project");
    v.status = r.text("status");
    v.statusLabel = r.optText("status_label");
    v.isApproved = r.flag("is_approved", false);
    v.isFeatured = r.flag("is_featured", false);
    v.isPositive = r.flag("is_positive", false);
    v.isNegative = r.flag("is_negative", false);
    v.approvedAt = r.optDate("approved_at");
    v.approvedBy = r.optRecord<ApproverInfo>("approved_by");
    v.rejectionReason = r.optText("rejection_reason");
    v.googleInvited = r.flag("google_invited", false);
    v.googleClicked = r.flag("google_clicked", false);
    v.googleInvitedAt = r.optDate("google_invited_at");
    v.googleClickedAt = r.optDate("google_clicked_at");
    v.supportTicketId = r.optId("support_ticket_id");
    v.supportTicket = r.optRecord<SupportTicketInfo>("support_ticket");
    v.source = r.optText("source");
    v.invitationId = r.optId("invitation_id");
    v.createdAt = r.date("created_at");
    v.updatedAt = r.date("updated_at");
    return v;
}

Json ClientReview::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("rating", rating)
        .put("rating_label", ratingLabel)
        .put("comment", comment)
        .put("client_name", clientName)
        .put("client_email", clientEmail)
        .put("client_id", clientId)
        .put("client", client)
        .put("project_id", projectId)
        .put("project", project)
        .put("status", status)
        .put("status_label", statusLabel)
        .put("is_approved", isApproved)
        .put("is_featured", isFeatured)
        .put("is_positive", isPositive)
        .put("is_negative", isNegative)
        .put("approved_at", approvedAt)
        .put("approved_by", approvedBy)
        .put("rejection_reason", rejectionReason)
        .put("google_invited", googleInvited)
        .put("google_clicked", googleClicked)
        .put("google_invited_at", googleInvitedAt)
        .put("google_clicked_at", googleClickedAt)
        .put("support_ticket_id", supportTicketId)
        .put("support_ticket", supportTicket)
        .put("source", source)
        .put("invitation_id", invitationId)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

RatingDistribution RatingDistribution::fromJson(const Json& json) {
    const JsonReader r(json);
    RatingDistribution d;
    d.count = r.truncInt("count");
    d.percentage = r.realOrZero("percentage");
    return d;
}

Json RatingDistribution::toJson() const {
    return JsonWriter().put("count", count).put("percentage", percentage).take();
}

GoogleStats GoogleStats::fromJson(const Json& json) {
    const JsonReader r(json);
    GoogleStats g;
    g.invited = r.truncInt("invited");
    g.clicked = r.truncInt("clicked");
    g.conversionRate = r.realOrZero("conversion_rate");
    return g;
}

Json GoogleStats::toJson() const {
    return JsonWriter()
        .put("invited", invited)
        .put("clicked", clicked)
        .put("conversion_rate", conversionRate)
        .take();
}

InvitationStats InvitationStats::fromJson(const Json& json) {
    const JsonReader r(json);
    InvitationStats s;
    s.total = r.truncInt("total");
    s.pending = r.truncInt("pending");
    s.sent = r.truncInt("sent");
    s.completed = r.truncInt("completed");
    s.expired = r.truncInt("expired");
    return s;
}

Json InvitationStats::toJson() const {
    return JsonWriter()
        .put("total", total)
        .put("pending", pending)
        .put("sent", sent)
        .put("completed", completed)
        .put("expired", expired)
        .take();
}

ClientReviewStatistics ClientReviewStatistics::fromJson(const Json& json) {
    const JsonReader r(json);
    ClientReviewStatistics s;
    s.total = r.truncInt("total");
    s.pending = r.truncInt("pending");
    s.average = r.realOrZero("average");
    s.nps = r.truncInt("nps");
    s.distribution = requiredMap(r, "distribution");
    s.google = r.record<GoogleStats>("google");
    s.invitations = r.record<InvitationStats>("invitations");
    s.conversionRate = r.realOrZero("conversion_rate");
    return s;
}

Json ClientReviewStatistics::toJson() const {
    return JsonWriter()
        .put("total", total)
        .put("pending", pending)
        .put("average", average)
        .put("nps", nps)
        .put("distribution", distribution)
        .put("google", google)
        .put("invitations", invitations)
        .put("conversion_rate", conversionRate)
        .take();
}

ReviewSettings ReviewSettings::fromJson(const Json& json) {
    const JsonReader r(json);
    ReviewSettings s;
    s.googlePlaceId = r.optText("google_place_id");
    s.reviewRequestEnabled = r.flag("review_request_enabled", true);
    s.reviewRequestDelayHours = r.truncIntOr("review_request_delay_hours", 24);
    s.reviewMinimumRating = r.truncIntOr("review_minimum_rating", 4);
    s.reviewAutoTicketEnabled = r.flag("review_auto_ticket_enabled", true);
    s.reviewWidgetEnabled = r.flag("review_widget_enabled", false);
    s.reviewCustomMessage = r.optText("review_custom_message");
    s.reviewWidgetTheme = r.textOr("review_widget_theme", QStringLiteral("light"));
    s.googleReviewUrl = r.optText("google_review_url");
    s.canRequestReview = r.flag("can_request_review", false);
    s.reviewWidgetLayout = r.optText("review_widget_layout");
    s.reviewWidgetMaxReviews = r.optTruncInt("review_widget_max_reviews");
    s.reviewWidgetShowRating = r.optFlag("review_widget_show_rating");
    s.reviewWidgetShowDate = r.optFlag("review_widget_show_date");
    s.reviewEmailSubject = r.optText("review_email_subject");
    return s;
}

Json ReviewSettings::toJson() const {
    return JsonWriter()
        .put("google_place_id", googlePlaceId)
        .put("review_request_enabled", reviewRequestEnabled)
        .put("review_request_delay_hours", reviewRequestDelayHours)
        .put("review_minimum_rating", reviewMinimumRating)
        .put("review_auto_ticket_enabled", reviewAutoTicketEnabled)
        .put("review_widget_enabled", reviewWidgetEnabled)
        .put("review_custom_message", reviewCustomMessage)
        .put("review_widget_theme", reviewWidgetTheme)
        .put("google_review_url", googleReviewUrl)
        .put("can_request_review", canRequestReview)
        .put("review_widget_layout", reviewWidgetLayout)
        .put("review_widget_max_reviews", reviewWidgetMaxReviews)
        .put("review_widget_show_rating", reviewWidgetShowRating)
        .put("review_widget_show_date", reviewWidgetShowDate)
        .put("review_email_subject", reviewEmailSubject)
        .take();
}

}  // namespace hm
