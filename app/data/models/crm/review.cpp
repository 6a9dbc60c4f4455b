#include "data/models/crm/review.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ReviewCompany ReviewCompany::fromJson(const Json& json) {
    const JsonReader r(json);
    ReviewCompany c;
    c.id = r.id("id");
    c.name = r.text("name");
    c.tradeName = r.optText("trade_name");
    c.logo = r.optText("logo");
    return c;
}

Json ReviewCompany::toJson() const {
    return JsonWriter().put("id", id).put("name", name).put("trade_name", tradeName).put("logo", logo).take();
}

Review Review::fromJson(const Json& json) {
    const JsonReader r(json);
    Review v;
    v.id = r.id("id");
    v.reviewerCompanyId = r.text("reviewer_company_id");
    v.reviewedCompanyId = r.text("reviewed_company_id");
    v.pieceId = r.optText("piece_id");
    v.rating = r.truncInt("rating");
    v.comment = r.optText("comment");
    v.isApproved = r.flag("is_approved", false);
    v.createdAt = r.optDate("created_at");
    v.updatedAt = r.optDate("updated_at");
    v.reviewer = r.optRecord<ReviewCompany>("reviewer");
    return v;
}

Json Review::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("reviewer_company_id", reviewerCompanyId)
        .put("reviewed_company_id", reviewedCompanyId)
        .put("piece_id", pieceId)
        .put("rating", rating)
        .put("comment", comment)
        .put("is_approved", isApproved)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("reviewer", reviewer)
        .take();
}

}  // namespace hm
